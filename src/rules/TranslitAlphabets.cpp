#include "rules/TranslitAlphabets.h"

#include <QCoreApplication>

#include "util/DataFolders.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

QString TranslitAlphabets::SaveTitle()
{
    return QCoreApplication::translate("TranslitAlphabets", "Сохранить правило транслита");
}
QString TranslitAlphabets::SavePrompt()
{
    return QCoreApplication::translate("TranslitAlphabets", "Введите имя правила транслита:");
}

namespace {

// A byte-order mark from another editor is dropped: kept, it would become part of
// the first source and that pair would never match.
QString decodeAlphabet(const QByteArray& bytes)
{
    QString text = Utf8ToWideOrEmpty(bytes);
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return WithCrLfLineBreaks(text);
}

QByteArray encodeAlphabet(const QString& text) { return text.toUtf8(); }

} // namespace

TranslitAlphabets::TranslitAlphabets(QStringList folders)
    : NamedTextFiles(std::move(folders), {u".txt"_s, &decodeAlphabet, &encodeAlphabet})
{
}

TranslitAlphabets TranslitAlphabets::forThisProgram()
{
    return TranslitAlphabets(DataFolders::forThisProgram().searchFolders(DataFolder::Translits));
}
