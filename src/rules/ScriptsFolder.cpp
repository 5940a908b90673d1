#include "rules/ScriptsFolder.h"

#include <QCoreApplication>

#include "util/DataFolders.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

QString ScriptsFolder::SaveTitle()
{
    return QCoreApplication::translate("ScriptsFolder", "Сохранить скрипт");
}
QString ScriptsFolder::SavePrompt()
{
    return QCoreApplication::translate("ScriptsFolder", "Введите имя скрипта:");
}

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
