#include "util/ShellVerbs.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileUrls.h"
#include "util/IniText.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/Processes.h"

#include <QStandardPaths>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTextType = u"text/plain"_s;

bool startProgram(const QList<QByteArray>& arguments) { return RunProgram(arguments, false) == 0; }

// Folders holding applications/, most important first.
QStringList dataFolders() { return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation); }

// The mimeapps.list files in the order the desktops consult them.
QStringList mimeAppsLists()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& data : dataFolders())
        folders.append(data + u"/applications"_s);
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    QStringList lists;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            lists.append(folder + u'/' + desktop + u"-mimeapps.list"_s);
        lists.append(folder + u"/mimeapps.list"_s);
    }
    return lists;
}

IniText readIni(const QString& fileName)
{
    try {
        return IniText::load(fileName);
    } catch (const MorvaneError&) {
        return {};
    }
}

// Desktop entry values escape blanks, line breaks, tabs and the backslash itself; the
// quoting of an Exec line comes on top of that.
QString unescapedValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text.append(value[i]);
            continue;
        }
        const QChar next = value[++i];
        text.append(next == u's'   ? u' '
                    : next == u'n' ? u'\n'
                    : next == u't' ? u'\t'
                    : next == u'r' ? u'\r'
                                   : next);
    }
    return text;
}

// The command of a desktop entry with the file in place of its field code (or after the
// command when it has none); nothing when the entry runs in a terminal or its program is
// missing.
std::optional<QList<QByteArray>> entryCommand(const QString& entryFile, const QString& path)
{
    const IniText entry = readIni(entryFile);
    const QString group = u"Desktop Entry"_s;
    if (entry.value(group, u"Terminal"_s).compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const std::optional<QList<QByteArray>> words =
        SplitCommandWords(unescapedValue(entry.value(group, u"Exec"_s)).toUtf8());
    if (!words || words->isEmpty()
        || QStandardPaths::findExecutable(QString::fromUtf8(words->first())).isEmpty())
        return std::nullopt;

    QList<QByteArray> command;
    bool placed = false;
    for (const QByteArray& word : *words) {
        if (word == "%f" || word == "%F") {
            command.append(EncodeFileName(path));
            placed = true;
        } else if (word == "%u" || word == "%U") {
            command.append(FileUrl(path));
            placed = true;
        } else if (!(word.size() == 2 && word.startsWith('%'))) {
            command.append(QByteArray(word).replace("%%", "%"));
        }
    }
    if (!placed)
        command.append(EncodeFileName(path));
    return command;
}

std::optional<QList<QByteArray>> defaultTextEditor(const QString& path)
{
    const QStringList folders = dataFolders();
    for (const QString& list : mimeAppsLists()) {
        const QStringList ids =
            readIni(list).value(u"Default Applications"_s, kTextType).split(u';', Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            for (const QString& folder : folders) {
                const QString entryFile = folder + u"/applications/"_s + id.trimmed();
                if (WideFileExists(entryFile))
                    return entryCommand(entryFile, path);
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool ShellOpen(const QString& path)
{
    const std::optional<QByteArray> name = SystemPath(WideExpandFileName(path));
    return name && startProgram({"xdg-open", *name});
}

bool ExploreFolder(const QString& path) { return ReachesFolder(path) && ShellOpen(path); }

bool OpenInNotepad(const QString& path)
{
    const QString file = WideExpandFileName(path);
    if (!SystemPath(file))
        return false;
    if (const std::optional<QList<QByteArray>> command = defaultTextEditor(file))
        return startProgram(*command);
    static const QList<QByteArray> editors = {
        "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad", "geany"};
    for (const QByteArray& editor : editors) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(editor)).isEmpty())
            return startProgram({editor, EncodeFileName(file)});
    }
    return startProgram({"xdg-open", EncodeFileName(file)});
}
