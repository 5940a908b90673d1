#include "app/Instance.h"
#include "app/ShellIntegration.h"
#include "util/MorvaneError.h"
#include "util/Processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSystemActions =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n"
    "\t<name>Open Terminal Here</name>\n\t<unique-id>1-1</unique-id>\n"
    "\t<command>exo-open --launch TerminalEmulator</command>\n</action>\n</actions>\n";

const QByteArray kUserMimeApps =
    "# the user's own\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
    "[Default Applications]\ntext/plain=gedit.desktop\n\n[Removed Associations]\n";

// Where a tricky program path would break naive quoting, escaping or field codes.
const QString kOddFolder = u"/my \"odd\" $dir/it's 100%f \\ `x`"_s;

// The value of the first key of that name, as GLib and KDE read a key file: only \s \n \t
// \r and \\ are escapes; any other makes the value unreadable.
std::optional<QByteArray> keyFileValue(const QByteArray& file, const QByteArray& key)
{
    const QByteArray start = '\n' + key + '=';
    const qsizetype at = file.indexOf(start);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + start.size();
    const QByteArray raw = file.mid(from, file.indexOf('\n', from) - from);
    QByteArray value;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            value += raw[i];
            continue;
        }
        const char next = i + 1 < raw.size() ? raw[++i] : '\0';
        const qsizetype known = QByteArrayView("sntr\\").indexOf(next);
        if (known < 0)
            return std::nullopt;
        value += " \n\t\r\\"[known];
    }
    return value;
}

// Field codes expanded as the file managers do, the selection as one plain word; any code
// but the expected one would put file names into the program's path.
std::optional<QList<QByteArray>> expandedWords(const QByteArray& command, char selectionCode)
{
    QByteArray expanded;
    for (qsizetype i = 0; i < command.size(); ++i) {
        if (command[i] != '%') {
            expanded += command[i];
            continue;
        }
        const char code = i + 1 < command.size() ? command[++i] : '\0';
        if (code == '%')
            expanded += '%';
        else if (code == selectionCode)
            expanded += "SELECTION";
        else
            return std::nullopt;
    }
    return SplitCommandWords(expanded);
}

} // namespace

class TestShellIntegration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void presetAssociationComesAndGoes();
    void presetAssociationTakenOverStillCounts();
    void contextMenusAreIndependentSwitches();
    void commandsQuoteTheProgramPath();
    void unwritableFolderRaises();
    void uninstallRemovesEverythingThenWarns();

private:
    QString path(const QString& relative) const { return m_root->filePath(relative); }
    QByteArray read(const QString& relative) const;
    void write(const QString& relative, const QByteArray& content) const;
    QString program() const { return path(u"bin"_s) + kOddFolder + u"/morvane"_s; }

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestShellIntegration::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(path(u"home"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"config"_s)));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(u"system"_s)));
    write(u"system/Thunar/uca.xml"_s, kSystemActions);
}

QByteArray TestShellIntegration::read(const QString& relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void TestShellIntegration::write(const QString& relative, const QByteArray& content) const
{
    QVERIFY(QDir().mkpath(QFileInfo(path(relative)).path()));
    QFile file(path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestShellIntegration::presetAssociationComesAndGoes()
{
    write(u"config/mimeapps.list"_s, kUserMimeApps);
    QVERIFY(!IsPresetAssociationRegistered());
    RegisterPresetAssociation(true, program());
    RegisterPresetAssociation(true, program());
    QVERIFY(IsPresetAssociationRegistered());

    QCOMPARE(
        read(u"config/mimeapps.list"_s),
        "# the user's own\n[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
        "text/plain=gedit.desktop\napplication/x-morvane-preset=morvane-preset.desktop;\n\n[Removed Associations]\n"_ba);
    QVERIFY(read(u"data/mime/packages/morvane-preset.xml"_s).contains("<glob pattern=\"*.mvp\"/>"));
    const QByteArray entry = read(u"data/applications/morvane-preset.desktop"_s);
    QVERIFY(entry.contains("\nMimeType=application/x-morvane-preset;\n"));
    QVERIFY(entry.contains(" --load %f\n"));
    if (!QStandardPaths::findExecutable(u"desktop-file-validate"_s).isEmpty()) {
        QByteArray report;
        QCOMPARE(ExecConsoleApp("desktop-file-validate '"
                                    + QFile::encodeName(path(u"data/applications/morvane-preset.desktop"_s))
                                    + "'",
                                report),
                 0u);
    }
    const bool compiled = !QStandardPaths::findExecutable(u"update-mime-database"_s).isEmpty();
    if (compiled)
        QVERIFY(read(u"data/mime/globs2"_s).contains(":application/x-morvane-preset:*.mvp"));

    RegisterPresetAssociation(false);
    QVERIFY(!IsPresetAssociationRegistered());
    QCOMPARE(read(u"config/mimeapps.list"_s), kUserMimeApps);
    QCOMPARE(read(u"data/applications/morvane-preset.desktop"_s), "(missing)"_ba);
    QCOMPARE(read(u"data/mime/packages/morvane-preset.xml"_s), "(missing)"_ba);
    if (compiled)
        QVERIFY(!read(u"data/mime/globs2"_s).contains("morvane"));
    RegisterPresetAssociation(false); // nothing left to remove: nothing happens
}

void TestShellIntegration::presetAssociationTakenOverStillCounts()
{
    RegisterPresetAssociation(true, program());
    write(u"config/mimeapps.list"_s, "[Default Applications]\napplication/x-morvane-preset=other.desktop;\n");
    QVERIFY(IsPresetAssociationRegistered());
    RegisterPresetAssociation(false);
    QCOMPARE(read(u"config/mimeapps.list"_s), "[Default Applications]\n"_ba);
}

void TestShellIntegration::contextMenusAreIndependentSwitches()
{
    const QStringList scripts = {u"data/nautilus/scripts/Добавить в Morvane"_s,
                                 u"config/caja/scripts/Добавить в Morvane"_s};
    RegisterContextMenu(ContextMenuClass::Folders, true, program());
    QVERIFY(IsContextMenuRegistered(ContextMenuClass::Folders));
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::AllFiles));
    QVERIFY(read(u"data/kio/servicemenus/morvane-add-folders.desktop"_s)
                .contains("\nMimeType=inode/directory;\n"));
    QVERIFY(read(u"data/nemo/actions/morvane-add-folders.nemo_action"_s).contains("\nExtensions=dir;\n"));
    QVERIFY(read(u"config/Thunar/uca.xml"_s).startsWith(kSystemActions.left(kSystemActions.size() - 11)));
    for (const QString& file :
         {u"data/kio/servicemenus/morvane-add-folders.desktop"_s, scripts[0], scripts[1]}) {
        struct stat info;
        QVERIFY(stat(QFile::encodeName(path(file)).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0755));
    }

    RegisterContextMenu(ContextMenuClass::AllFiles, true, program());
    RegisterContextMenu(ContextMenuClass::AllFiles, true, program());
    QVERIFY(IsContextMenuRegistered(ContextMenuClass::AllFiles));
    QVERIFY(
        read(u"data/kio/servicemenus/morvane-add-files.desktop"_s).contains("\nMimeType=all/allfiles;\n"));
    QCOMPARE(read(u"config/Thunar/uca.xml"_s).count("<unique-id>morvane-add-files</unique-id>"), 1);

    RegisterContextMenu(ContextMenuClass::Folders, false);
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::Folders));
    QVERIFY(IsContextMenuRegistered(ContextMenuClass::AllFiles));
    QVERIFY(read(scripts[0]) != "(missing)"); // the other switch still needs them

    RegisterContextMenu(ContextMenuClass::AllFiles, false);
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::AllFiles));
    for (const QString& file : scripts)
        QCOMPARE(read(file), "(missing)"_ba);
    QCOMPARE(read(u"config/Thunar/uca.xml"_s), kSystemActions);
    QCOMPARE(QDir(path(u"data/kio/servicemenus"_s)).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(path(u"data/nemo/actions"_s)).entryList(QDir::Files), QStringList());
}

void TestShellIntegration::commandsQuoteTheProgramPath()
{
    // A stand-in for the program that says how it was called.
    write(program().mid(m_root->path().size() + 1), "#!/bin/sh\nprintf '[%s]' \"$@\"\n");
    QVERIFY(chmod(QFile::encodeName(program()).constData(), 0755) == 0);
    RegisterContextMenu(ContextMenuClass::Folders, true, program());

    const QList<QByteArray> expected{QFile::encodeName(program()), "--enqueue", "SELECTION"};
    // Dolphin's menu is a desktop entry; a .nemo_action is a key file of the same escapes.
    for (const QString& file : {u"data/kio/servicemenus/morvane-add-folders.desktop"_s,
                                u"data/nemo/actions/morvane-add-folders.nemo_action"_s}) {
        const std::optional<QByteArray> exec = keyFileValue(read(file), "Exec");
        QVERIFY2(exec, qPrintable(file));
        QCOMPARE(expandedWords(*exec, 'F'), expected);
    }
    RegisterPresetAssociation(true, program());
    const std::optional<QByteArray> load =
        keyFileValue(read(u"data/applications/morvane-preset.desktop"_s), "Exec");
    QVERIFY(load);
    QCOMPARE(expandedWords(*load, 'f'),
             (QList<QByteArray>{QFile::encodeName(program()), "--load", "SELECTION"}));

    QXmlStreamReader thunar(read(u"config/Thunar/uca.xml"_s));
    QString command;
    while (!thunar.atEnd()) {
        if (thunar.readNext() == QXmlStreamReader::StartElement && thunar.name() == u"command"_s)
            command = thunar.readElementText();
    }
    QCOMPARE(expandedWords(command.toUtf8(), 'F'), expected);

    QByteArray output;
    const QByteArray script = QFile::encodeName(path(u"data/nautilus/scripts/Добавить в Morvane"_s));
    QCOMPARE(ExecConsoleApp("'" + script + "' '/a b' \"c'd\"", output), 0u);
    QCOMPARE(output, "[--enqueue][/a b][c'd]"_ba);
}

void TestShellIntegration::unwritableFolderRaises()
{
    write(u"blocker"_s, "a file where a folder should be");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(u"blocker/data"_s)));
    try {
        RegisterPresetAssociation(true, program());
        QFAIL("no error raised");
    } catch (const MorvaneError& error) {
        QCOMPARE(error.message(),
                 u"Failed to create key "_s + path(u"blocker/data/mime/packages/morvane-preset.xml"_s));
    }
    QVERIFY(!IsPresetAssociationRegistered());
    RegisterPresetAssociation(false);
}

void TestShellIntegration::uninstallRemovesEverythingThenWarns()
{
    RegisterPresetAssociation(true, program());
    RegisterContextMenu(ContextMenuClass::Folders, true, program());
    RegisterContextMenu(ContextMenuClass::AllFiles, true, program());

    QStringList warnings;
    UninstallShellIntegration(false, [&](const QString& text) { warnings.append(text); });
    QVERIFY(warnings.isEmpty());

    RegisterContextMenu(ContextMenuClass::Folders, true, program());
    bool removedFirst = false;
    UninstallShellIntegration(true, [&](const QString& text) {
        removedFirst = !IsContextMenuRegistered(ContextMenuClass::Folders);
        warnings.append(text);
    });
    QCOMPARE(warnings,
             QStringList{u"Похоже Morvane запущен.\rЗакройте программу, прежде чем продолжить..."_s});
    QVERIFY(removedFirst);
    QVERIFY(!IsPresetAssociationRegistered());
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::Folders));
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::AllFiles));
}

QTEST_GUILESS_MAIN(TestShellIntegration)
#include "TestShellIntegration.moc"
