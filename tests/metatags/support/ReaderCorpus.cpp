#include "ReaderCorpus.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

QString ReaderCorpusFile(const QString& name)
{
    return QStringLiteral(MORVANE_SOURCE_DIR) + u"/tests/metatags/corpus/"_s + name;
}

QString SharedCorpusFolder()
{
    for (const QString& candidate : {u"/../shared/corpus"_s, u"/../../shared/corpus"_s}) {
        const QString folder = QStringLiteral(MORVANE_SOURCE_DIR) + candidate;
        if (QFile::exists(folder + u"/manifest.tsv"_s))
            return QDir(folder).absolutePath();
    }
    return QString();
}

MetaTagOptions ReaderTestOptions()
{
    MetaTagOptions options;
    options.DateTimeFormat = u"yyyy-mm-dd hh.nn.ss"_s;
    options.Locale = QLocale::c();
    return options;
}
