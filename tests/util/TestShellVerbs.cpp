#include "util/ShellVerbs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// Each verb starts a program found on PATH; here PATH holds only stand-ins that write down
// how they were called.
class TestShellVerbs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void openPassesThePathAsOneArgument();
    void exploreOpensOnlyFolders();
    void editorChoice_data();
    void editorChoice();
    void missingOpenerFails();

private:
    void addProgram(const QString& name);
    QStringList callOf(const QString& name);
    void writeFile(const QString& path, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestShellVerbs::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_root->path()).mkpath(u"bin"_s));
    QVERIFY(QDir(m_root->path()).mkpath(u"data/applications"_s));
    QVERIFY(QDir(m_root->path()).mkpath(u"config"_s));
    qputenv("PATH", QFile::encodeName(m_root->filePath(u"bin"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root->filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root->filePath(u"config"_s)));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root->filePath(u"none"_s)));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root->filePath(u"none"_s)));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void TestShellVerbs::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestShellVerbs::addProgram(const QString& name)
{
    const QString program = m_root->filePath(u"bin/"_s + name);
    const QByteArray record = QFile::encodeName(m_root->filePath(name + u".call"_s));
    writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".part'\n/bin/mv '" + record
                           + ".part' '" + record + "'\n");
    QVERIFY(chmod(QFile::encodeName(program).constData(), 0755) == 0);
}

QStringList TestShellVerbs::callOf(const QString& name)
{
    QFile record(m_root->filePath(name + u".call"_s));
    if (!QTest::qWaitFor([&] { return record.exists(); }, 10000) || !record.open(QIODevice::ReadOnly))
        return {u"(not called)"_s};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestShellVerbs::openPassesThePathAsOneArgument()
{
    addProgram(u"xdg-open"_s);
    const QString path = m_root->filePath(u"a b; $(rm) 'q\".txt"_s);
    QVERIFY(ShellOpen(path));
    QCOMPARE(callOf(u"xdg-open"_s), QStringList{path});
}

void TestShellVerbs::exploreOpensOnlyFolders()
{
    addProgram(u"xdg-open"_s);
    writeFile(m_root->filePath(u"file"_s), "x");
    QVERIFY(!ExploreFolder(m_root->filePath(u"file"_s)));
    QVERIFY(!ExploreFolder(m_root->filePath(u"missing"_s)));
    QVERIFY(ExploreFolder(m_root->filePath(u"data"_s)));
    QCOMPARE(callOf(u"xdg-open"_s), QStringList{m_root->filePath(u"data"_s)});
    QCOMPARE(symlink("data", QFile::encodeName(m_root->filePath(u"linked"_s)).constData()), 0);
    QVERIFY(ExploreFolder(m_root->filePath(u"linked"_s)));
}

void TestShellVerbs::editorChoice_data()
{
    QTest::addColumn<QByteArray>("entry"); // the default for text/plain; empty for none
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QStringList>("arguments"); // "FILE" for the file's path

    QTest::newRow("the desktop's default, field code replaced")
        << "Exec=myedit --new-window \"quoted \\\\\\\\ arg\" %f\nTerminal=false\n"_ba
        << QStringList{u"myedit"_s, u"gedit"_s} << u"myedit"_s
        << QStringList{u"--new-window"_s, u"quoted \\ arg"_s, u"FILE"_s};
    QTest::newRow("no field code: the file goes last") << "Exec=myedit -x %i\n"_ba << QStringList{u"myedit"_s}
                                                       << u"myedit"_s << QStringList{u"-x"_s, u"FILE"_s};
    QTest::newRow("a terminal program is passed over")
        << "Exec=myedit %F\nTerminal=true\n"_ba << QStringList{u"myedit"_s, u"kate"_s, u"geany"_s}
        << u"kate"_s << QStringList{u"FILE"_s};
    QTest::newRow("a default that is not installed")
        << "Exec=myedit %f\n"_ba << QStringList{u"mousepad"_s} << u"mousepad"_s << QStringList{u"FILE"_s};
    QTest::newRow("no editor at all")
        << QByteArray() << QStringList{u"xdg-open"_s} << u"xdg-open"_s << QStringList{u"FILE"_s};
}

void TestShellVerbs::editorChoice()
{
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    QFETCH(QStringList, arguments);

    for (const QString& program : installed)
        addProgram(program);
    if (!entry.isEmpty()) {
        writeFile(m_root->filePath(u"config/mimeapps.list"_s),
                  "[Default Applications]\ntext/plain=missing.desktop;my.desktop;\n");
        writeFile(m_root->filePath(u"data/applications/my.desktop"_s),
                  "[Desktop Entry]\nType=Application\n" + entry);
    }
    const QString file = m_root->filePath(u"notes 1.txt"_s);
    QVERIFY(OpenInNotepad(file));
    arguments.replaceInStrings(u"FILE"_s, file);
    QCOMPARE(callOf(started), arguments);
}

void TestShellVerbs::missingOpenerFails()
{
    QVERIFY(!ShellOpen(m_root->path()));
    QVERIFY(!OpenInNotepad(m_root->filePath(u"a.txt"_s)));
}

QTEST_GUILESS_MAIN(TestShellVerbs)
#include "TestShellVerbs.moc"
