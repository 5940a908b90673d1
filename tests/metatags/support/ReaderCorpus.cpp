#include "ReaderCorpus.h"

using namespace Qt::Literals::StringLiterals;

QString ReaderCorpusFile(const QString& name)
{
    return QStringLiteral(MORVANE_SOURCE_DIR) + u"/tests/metatags/corpus/"_s + name;
}

MetaTagOptions ReaderTestOptions()
{
    MetaTagOptions options;
    options.DateTimeFormat = u"yyyy-mm-dd hh.nn.ss"_s;
    options.Locale = QLocale::c();
    return options;
}
