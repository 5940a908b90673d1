#include "support/CliProcess.h"
#include "util/FileLookups.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPreviewTellsAnInvalidPlanByItsStatus_data();
    void aPreviewTellsAnInvalidPlanByItsStatus();
    void aMissingPathStopsTheRunBeforeAnythingMoves();
    void messagesArePrefixedAndQuietKeepsErrors();
    void helpShowsTheSettingsFileAndFolderOptions();
};

void TestCliStatus::aPreviewTellsAnInvalidPlanByItsStatus_data()
{
    QTest::addColumn<QStringList>("rule");
    QTest::addColumn<int>("status");
    QTest::newRow("valid plan") << QStringList{u"--with=Insert:Text=x_,Where=prefix"_s} << 0;
    QTest::newRow("invalid name") << QStringList{u"--with=Insert:Text=?,Where=prefix"_s} << 3;
    QTest::newRow("duplicate") << QStringList{u"--with=RegEx:Expression=[ab],Replace=c"_s} << 3;
    QTest::newRow("existing target") << QStringList{u"--with=Replace:TextWhat=a,TextWith=b"_s} << 3;
    QTest::newRow("not validated") << QStringList{u"--no-validate"_s, u"--with=Insert:Text=?,Where=prefix"_s}
                                   << 0;
}

void TestCliStatus::aPreviewTellsAnInvalidPlanByItsStatus()
{
    QFETCH(QStringList, rule);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QStringList paths = {MakeFile(dir.path() + u"/a"_s), MakeFile(dir.path() + u"/b"_s)};
    QCOMPARE(RunCli(rule + paths).status, status);
}

void TestCliStatus::aMissingPathStopsTheRunBeforeAnythingMoves()
{
    QTemporaryDir dir;
    const QString a = MakeFile(dir.path() + u"/a"_s);
    const QString undoList = dir.path() + u"/undo.csv"_s;
    const CliRun run = RunCli({u"--rename"_s, u"--with=Insert:Text=x_,Where=prefix"_s, u"--undo-list"_s,
                               undoList, a, dir.path() + u"/gone"_s, dir.path() + u"/gone too"_s});
    QCOMPARE(run.status, 2);
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(run.err, "morvane-cli: \"" + d + "/gone\" does not exist\nmorvane-cli: \"" + d
                          + "/gone too\" does not exist\nmorvane-cli: nothing renamed\n");
    QVERIFY(run.out.isEmpty());
    QVERIFY(ItemExists(a));
    QVERIFY(!ItemExists(undoList));
}

void TestCliStatus::messagesArePrefixedAndQuietKeepsErrors()
{
    // b cannot take its new name (c is there): the rename fails, validation warns first.
    QTemporaryDir dir;
    const QStringList arguments = {u"--rename"_s, u"--with=Replace:TextWhat=b,TextWith=c"_s,
                                   MakeFile(dir.path() + u"/b"_s), MakeFile(dir.path() + u"/c"_s)};
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    QVERIFY2(lines.size() >= 3, run.err.constData()); // the warning, the failure, the summary
    for (const QByteArray& line : lines)
        QVERIFY2(line.startsWith("morvane-cli: "), line.constData());
    QVERIFY(!run.err.contains("нажмите"));

    const CliRun quiet = RunCli(QStringList{u"--quiet"_s} + arguments);
    QCOMPARE(quiet.status, 1);
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(quiet.err, "morvane-cli: cannot rename \"" + d + "/b\" to \"" + d + "/c\": File exists\n");
}

void TestCliStatus::helpShowsTheSettingsFileAndFolderOptions()
{
    // A copy of the program with its own settings file beside it (the portable layout).
    QTemporaryDir dir;
    const QString program = dir.path() + u"/morvane-cli"_s;
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_CLI), program));
    MakeFile(dir.path() + u"/morvane.ini"_s, "[Folders]\r\nIncludeSubfolders=0\r\nIncludeHiddenFiles=1\r\n");
    const CliRun help = RunCli({u"--files-from-folders"_s, u"--help"_s}, program);
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains(QByteArray("Settings file: " + dir.path().toUtf8()
                                          + "/morvane.ini (read, never written)\n")),
             help.out.constData());
    QVERIFY2(help.out.contains("  files from folders: yes, subfolders: no, hidden: yes,\n"),
             help.out.constData());
}

QTEST_GUILESS_MAIN(TestCliStatus)
#include "TestCliStatus.moc"
