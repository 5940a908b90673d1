#include "rules/ScriptsFolder.h"

#include "util/DataFolders.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

const QString ScriptsFolder::kSaveTitle = u"Сохранить скрипт"_s;
const QString ScriptsFolder::kSavePrompt = u"Введите имя скрипта:"_s;

namespace {

// Scripts are 8-bit text, stored and shown as they stand.
QString decodeScript(const QByteArray& bytes) { return AnsiToWide(bytes); }

QByteArray encodeScript(const QString& text) { return WideToAnsi(text); }

} // namespace

ScriptsFolder::ScriptsFolder(QStringList folders)
    : NamedTextFiles(std::move(folders), {u".pas"_s, &decodeScript, &encodeScript})
{
}

ScriptsFolder ScriptsFolder::forThisProgram()
{
    return ScriptsFolder(DataFolders::forThisProgram().searchFolders(DataFolder::Scripts));
}
