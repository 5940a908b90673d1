#include "support/CliProcess.h"
#include "util/DataFolders.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A copy of the program with its own settings file beside it (the portable layout).
QString ProgramWithSettings(const QTemporaryDir& dir, const QByteArray& settings)
{
    const QString program = dir.path() + u"/morvane-cli"_s;
    if (!QFile::exists(program))
        QFile::copy(QStringLiteral(MORVANE_CLI), program);
    FileWriteContent(dir.path() + u"/morvane.ini"_s, settings);
    return program;
}

QByteArray Sorted(const QByteArray& lines)
{
    QList<QByteArray> list = lines.split('\n');
    std::sort(list.begin(), list.end());
    return list.join('\n');
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renamesAFolderAndUndoesIt();
    void fieldsAreEscapedAndStatesNamed();
    void jsonHasTheSameEntries();
    void overwriteOnlyWhenAsked();
    void noRenameWithoutItsUndoList();
    void undoListHoldsSeparatorsQuotesAndLineBreaks();
    void importWithRulesPreviewsEveryLine();
    void rulesComeFromFileThenOptions();
    void presetByName();
    void readsTheSettingsFileBesideIt();
    void namesRunsEachTextOnItsOwn();
    void exitStatus_data();
    void exitStatus();
};

void TestCli::renamesAFolderAndUndoesIt()
{
    QTemporaryDir dir;
    const QString root = dir.path() + u"/photos"_s;
    WideForceDirectories(root + u"/trip"_s);
    MakeFile(root + u"/a.jpg"_s, "A");
    MakeFile(root + u"/trip/b.jpg"_s, "B");
    MakeFile(root + u"/.hidden"_s, "H");
    const QString undoList = dir.path() + u"/undo.csv"_s;

    const CliRun rename =
        RunCli({u"--rule"_s, u"Insert:TEXT:x_;WHERE:1"_s, u"--rename"_s, u"--undo-list"_s, undoList, root});
    QCOMPARE(rename.status, 0);
    const QByteArray r = root.toUtf8();
    QCOMPARE(Sorted(rename.out), Sorted(r + "/a.jpg\tx_a.jpg\tvalid\n" + r + "/trip/b.jpg\tx_b.jpg\tvalid\n"
                                        + r + "/x_a.jpg\t\trenamed\n" + r + "/trip/x_b.jpg\t\trenamed\n"));
    QCOMPARE(FileReadContent(root + u"/x_a.jpg"_s), "A");
    QCOMPARE(FileReadContent(root + u"/trip/x_b.jpg"_s), "B");
    QVERIFY(ItemExists(root + u"/.hidden"_s));

    const CliRun undo = RunCli({u"--import"_s, undoList, u"--rename"_s});
    QCOMPARE(undo.status, 0);
    QCOMPARE(FileReadContent(root + u"/a.jpg"_s), "A");
    QCOMPARE(FileReadContent(root + u"/trip/b.jpg"_s), "B");
    QVERIFY(!ItemExists(root + u"/x_a.jpg"_s));
}

void TestCli::fieldsAreEscapedAndStatesNamed()
{
    QTemporaryDir dir;
    const QString tabbed = MakeFile(dir.path() + u"/a\tb\\c"_s);
    MakeFile(dir.path() + u"/taken"_s);
    const QString other = MakeFile(dir.path() + u"/other"_s);
    const CliRun run = RunCli(
        {u"--rule"_s, u"Replace:TEXTWHAT:b;TEXTWITH:?;WHICH:3"_s, tabbed, other, dir.path() + u"/taken"_s});
    QCOMPARE(run.status, 3); // the invalid name
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(run.out, d + "/a\\tb\\\\c\ta\\t?\\\\c\tinvalid-name\n" + d + "/other\tother\tvalid\n" + d
                          + "/taken\ttaken\tvalid\n");

    const CliRun plain = RunCli({u"--no-validate"_s, other});
    QCOMPARE(plain.out, d + "/other\tother\tnone\n");
    const CliRun clash = RunCli({u"--rule"_s, u"Replace:TEXTWHAT:other;TEXTWITH:taken;WHICH:3"_s, other});
    QCOMPARE(clash.out, d + "/other\ttaken\ttarget-exists\n");
    const CliRun twice =
        RunCli({other, u"--list"_s, MakeFile(dir.path() + u"/list.m3u"_s, "#EXTM3U\r\nother\r\n")});
    QCOMPARE(twice.out, d + "/other\tother\tvalid\n" + d + "/other\tother\tduplicate\n");
}

void TestCli::jsonHasTheSameEntries()
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir.path() + u"/f.txt"_s, "12345");
    const CliRun run = RunCli({u"--json"_s, u"--rule"_s, u"Insert:TEXT::File_SizeBytes:_;WHERE:1"_s, file});
    QCOMPARE(run.status, 0);
    const QJsonArray entries = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries[0].toObject();
    QCOMPARE(entry[u"path"_s].toString(), file);
    QCOMPARE(entry[u"newName"_s].toString(), u"5_f.txt"_s);
    QCOMPARE(entry[u"state"_s].toString(), u"valid"_s);

    const CliRun noTags =
        RunCli({u"--no-tags"_s, u"--rule"_s, u"Insert:TEXT::File_SizeBytes:_;WHERE:1"_s, file});
    QVERIFY(noTags.out.contains(":File_SizeBytes:_f.txt"));

    // A rename prints one document, the entries after the pass.
    const CliRun rename =
        RunCli({u"--json"_s, u"--rename"_s, u"--rule"_s, u"Insert:TEXT:r_;WHERE:1"_s, file});
    QCOMPARE(rename.status, 0);
    QJsonParseError error;
    const QJsonArray after = QJsonDocument::fromJson(rename.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after[0].toObject()[u"path"_s].toString(), dir.path() + u"/r_f.txt"_s);
    QCOMPARE(after[0].toObject()[u"state"_s].toString(), u"renamed"_s);
}

void TestCli::overwriteOnlyWhenAsked()
{
    // The setting alone asks for a confirmation that nobody at a terminal gives.
    QTemporaryDir dir;
    const QString program = ProgramWithSettings(dir, "[Settings]\r\nOverwriteWithNewName=1\r\n");
    const QString source = MakeFile(dir.path() + u"/new"_s, "N");
    const QString target = MakeFile(dir.path() + u"/old"_s, "O");
    const QStringList arguments = {u"--rename"_s, u"--rule"_s, u"Replace:TEXTWHAT:new;TEXTWITH:old;WHICH:3"_s,
                                   source};
    const CliRun refused = RunCli(arguments, program);
    QCOMPARE(refused.status, 1);
    QVERIFY(refused.out.endsWith("\told\tfailed\n"));
    QCOMPARE(FileReadContent(target), "O");
    QCOMPARE(FileReadContent(source), "N");

    QCOMPARE(RunCli(QStringList{u"--overwrite"_s} + arguments, program).status, 0);
    QCOMPARE(FileReadContent(target), "N");
    QVERIFY(!ItemExists(source));
}

void TestCli::noRenameWithoutItsUndoList()
{
    QTemporaryDir dir;
    const QString plain = MakeFile(dir.path() + u"/plain"_s, "P");
    const CliRun run = RunCli({u"--rename"_s, u"--rule"_s, u"Insert:TEXT:x_;WHERE:1"_s, u"--undo-list"_s,
                               dir.path() + u"/missing/undo.csv"_s, plain});
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("nothing renamed"));
    QCOMPARE(FileReadContent(plain), "P");
}

void TestCli::undoListHoldsSeparatorsQuotesAndLineBreaks()
{
    QTemporaryDir dir;
    const QStringList names = {u"Smith, John.mp3"_s, u"line\nbreak"_s, u"tab\there"_s};
    QStringList paths;
    for (const QString& name : names)
        paths.append(MakeFile(dir.path() + u'/' + name, name.toUtf8()));
    for (const QString& list : {u"/undo.csv"_s, u"/undo.txt"_s}) {
        const QString undoList = dir.path() + list;
        const CliRun rename = RunCli(
            QStringList{u"--rename"_s, u"--rule"_s, u"Insert:TEXT:x_;WHERE:1"_s, u"--undo-list"_s, undoList}
            + paths);
        QCOMPARE(rename.status, 0);
        QVERIFY(ItemExists(dir.path() + u"/x_Smith, John.mp3"_s));
        const CliRun undo = RunCli({u"--import"_s, undoList, u"--rename"_s});
        QCOMPARE(undo.status, 0);
        for (const QString& name : names)
            QCOMPARE(FileReadContent(dir.path() + u'/' + name), name.toUtf8());
    }
}

void TestCli::importWithRulesPreviewsEveryLine()
{
    QTemporaryDir dir;
    const QByteArray d = dir.path().toUtf8();
    MakeFile(dir.path() + u"/a"_s);
    MakeFile(dir.path() + u"/b"_s);
    const QString list = MakeFile(dir.path() + u"/list.csv"_s, d + "/a,\r\n" + d + "/b,c\r\n");
    const CliRun plain = RunCli({u"--import"_s, list});
    QCOMPARE(plain.out, d + "/a\t\tnone\n" + d + "/b\tc\tnone\n");
    // Rules give every line its name, whether the list had one for it or not.
    const CliRun ruled = RunCli({u"--import"_s, list, u"--rule"_s, u"Insert:TEXT:x_;WHERE:1"_s});
    QCOMPARE(ruled.out, d + "/a\tx_a\tvalid\n" + d + "/b\tx_b\tvalid\n");
}

void TestCli::rulesComeFromFileThenOptions()
{
    QTemporaryDir dir;
    const QString rules =
        MakeFile(dir.path() + u"/chain.mvp"_s,
                 "[Rule1]\r\nName=Insert\r\nConfig=TEXT:a;WHERE:1\r\n[Rule2]\r\nName=Case\r\nConfig=\r\n");
    const CliRun run =
        RunCli({u"--rules"_s, rules, u"--rule"_s, u"Insert:TEXT:z;WHERE:2"_s, u"--show-rules"_s});
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("Insert\tInsert \"a\""));
    QVERIFY(lines[1].startsWith("Case\t"));
    QVERIFY(lines[2].startsWith("Insert\tInsert \"z\""));
    QCOMPARE(lines[2].split('\t').size(), 4);
}

void TestCli::presetByName()
{
    // The presets folder of the build is shared: use a name of this run only.
    const QString folder =
        DataFolders::resolve(QStringLiteral(MORVANE_CLI), QProcessEnvironment::systemEnvironment())
            .presetsFolder();
    const QString name = u"cli-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    WideForceDirectories(folder);
    const QString preset =
        MakeFile(folder + name + u".mvp"_s, "[Rule1]\r\nName=Insert\r\nConfig=TEXT:p_;WHERE:1\r\n");
    const CliRun run = RunCli({u"--preset"_s, name, u"--names"_s, u"x"_s});
    WideDeleteFile(preset);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "p_x\n");
    QCOMPARE(RunCli({u"--preset"_s, name, u"--names"_s, u"x"_s}).status, 2);
}

void TestCli::readsTheSettingsFileBesideIt()
{
    QTemporaryDir dir;
    const QByteArray settings = "[Settings]\r\nValidateOnPreview=0\r\n[Folders]\r\nIncludeSubfolders=0\r\n";
    const QString program = ProgramWithSettings(dir, settings);
    const QString root = dir.path() + u"/root"_s;
    WideForceDirectories(root + u"/sub"_s);
    MakeFile(root + u"/a"_s);
    MakeFile(root + u"/sub/b"_s);
    const QByteArray r = root.toUtf8();

    QCOMPARE(RunCli({root}, program).out, r + "/a\ta\tnone\n");
    const CliRun overridden = RunCli({u"--subfolders"_s, root}, program);
    QCOMPARE(Sorted(overridden.out), Sorted(r + "/a\ta\tnone\n" + r + "/sub/b\tb\tnone\n"));
    QCOMPARE(FileReadContent(dir.path() + u"/morvane.ini"_s), settings); // read, never written
}

void TestCli::namesRunsEachTextOnItsOwn()
{
    // Serialize counts within one pass; every text is a pass of its own.
    const CliRun run =
        RunCli({u"--rule"_s, u"Serialize:TYPE:1;WHERE:1;POSITION:1;INDEX:1;STEP:1;LENGTH:1;UNIQUE:1"_s,
                u"--names"_s, u"a"_s, u"b\nc"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "1a\n1b\\nc\n");
}

void TestCli::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    QTest::newRow("help") << QStringList{u"--help"_s} << 0;
    QTest::newRow("no paths") << QStringList{} << 2;
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"/tmp"_s} << 2;
    QTest::newRow("missing rules file") << QStringList{u"--rules"_s, u"/nonexistent/r.mvp"_s, u"/tmp"_s} << 2;
    QTest::newRow("unknown rule type") << QStringList{u"--rule"_s, u"Nothing:X:1"_s, u"/tmp"_s} << 2;
    QTest::newRow("invalid mask") << QStringList{u"--mask"_s, u"[a"_s, u"/tmp"_s} << 2;
    QTest::newRow("undo list without rename")
        << QStringList{u"--undo-list"_s, u"/tmp/u.csv"_s, u"/tmp"_s} << 2;
    QTest::newRow("rename of a path that names nothing")
        << QStringList{u"--rename"_s, u"--rule"_s, u"Insert:TEXT:x;WHERE:1"_s, u"/nonexistent/file"_s} << 2;
}

void TestCli::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.isEmpty(), status == 0);
}

QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"
