#include "core/TRenFiles.h"
#include "core/Validation.h"
#include "core/ValidationPass.h"
#include "shared/FileSystemFixtures.h"
#include "support/ScriptedHost.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"
#include "util/Paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleName_data();
    void singleName();
    void controlCharacters_data();
    void controlCharacters();
    void pathLimits_data();
    void pathLimits();
    void agreesWithTheRenameOnRelativePaths_data();
    void agreesWithTheRenameOnRelativePaths();
    void laterEntriesWithTheSameTargetAreDuplicates();
    void spellingsOfOneTargetAreDuplicates();
    void followsTheMountsWayWithNames_data();
    void followsTheMountsWayWithNames();
    void duplicatesMatchThePairwiseRule();
    void declinedLargeListClearsStates();
    void successIsToldOnlyWhenAsked();
};

void TestValidation::singleName_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("state");

    QTest::newRow("empty") << QString() << int(rsInvalidName);
    QTest::newRow("blanks only") << u"  \t"_s << int(rsInvalidName);
    QTest::newRow("question mark") << u"a?.txt"_s << int(rsInvalidName);
    QTest::newRow("colon") << u"a:b.txt"_s << int(rsInvalidName);
    QTest::newRow("subfolder checks only the name part") << u"sub/a.txt"_s << int(rsValid);
    QTest::newRow("unchanged name") << u"a.txt"_s << int(rsValid);
    QTest::newRow("own name spelt another way") << u"../x/./a.txt"_s << int(rsValid);
    QTest::newRow("a second link to the same file") << u"a-link"_s << int(rsTargetExists);
    QTest::newRow("a case-only change to a second link") << u"A.txt"_s << int(rsTargetExists);
    QTest::newRow("a folder's own mark") << u"sub/."_s << int(rsInvalidName);
    QTest::newRow("a parent folder's mark") << u"sub/.."_s << int(rsInvalidName);
    QTest::newRow("a mark two folders down") << u"y/z/.."_s << int(rsInvalidName);
    QTest::newRow("a lone high surrogate") << u"a\xd800.txt"_s << int(rsInvalidName);
    QTest::newRow("a lone low surrogate") << u"a\xdc00.txt"_s << int(rsInvalidName);
    QTest::newRow("a surrogate pair") << u"a\U0001F600.txt"_s << int(rsValid);
    QTest::newRow("another entry's file") << u"b.txt"_s << int(rsTargetExists);
    QTest::newRow("an existing folder") << u"folder"_s << int(rsTargetExists);
    QTest::newRow("invalid wins over existing") << u"folder/ "_s << int(rsInvalidName);
    QTest::newRow("NUL in the name part")
        << QString(u"b.txt"_s + QChar(u'\0') + u"x"_s) << int(rsInvalidName);
    QTest::newRow("NUL in the folder part")
        << QString(u"folder"_s + QChar(u'\0') + u"x/c"_s) << int(rsInvalidName);
}

void TestValidation::controlCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("state");

    QTest::newRow("a line feed brought in") << u"a.txt"_s << u"a\nb.txt"_s << int(rsInvalidName);
    QTest::newRow("a carriage return brought in") << u"a.txt"_s << u"a\r"_s << int(rsInvalidName);
    QTest::newRow("a tab brought in") << u"a.txt"_s << u"a\tb.txt"_s << int(rsInvalidName);
    QTest::newRow("one brought into a folder part") << u"a.txt"_s << u"s\x01/a.txt"_s << int(rsInvalidName);
    QTest::newRow("one the name holds may stay") << u"a\tb.txt"_s << u"a\tc.txt"_s << int(rsValid);
    QTest::newRow("and may go") << u"a\x1Fb.txt"_s << u"ab.txt"_s << int(rsValid);
    QTest::newRow("but no other may join it") << u"a\tb.txt"_s << u"a\t\nb.txt"_s << int(rsInvalidName);
    QTest::newRow("space is no control character") << u"a.txt"_s << u"a b.txt"_s << int(rsValid);
}

void TestValidation::controlCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(int, state);

    QTemporaryDir dir;
    TRenFile entry(MakeFile(dir.path(), name));
    QCOMPARE(entry.ValidateNewName(newName), state == rsValid);
    QCOMPARE(int(entry.State), state);
    // The same through the pass's lookup within the folder.
    const int folder = open(EncodeFileName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    entry.SetNewName(newName);
    entry.State = rsNone;
    PathKeys keys;
    QCOMPARE(entry.ValidateInFolder(folder, MountRulesOf(dir.path()), keys), state == rsValid);
    close(folder);
    QCOMPARE(int(entry.State), state);
}

void TestValidation::singleName()
{
    QFETCH(QString, newName);
    QFETCH(int, state);

    QTemporaryDir base;
    const QString dir = base.path() + u"/x"_s;
    QVERIFY(WideCreateDir(dir));
    MakeFile(dir, u"b.txt"_s);
    QVERIFY(WideCreateDir(dir + u"/folder"_s));
    TRenFile entry(MakeFile(dir, u"a.txt"_s));
    for (const QString& name : {u"a-link"_s, u"A.txt"_s})
        QCOMPARE(link(EncodeFileName(QString(dir + u"/a.txt"_s)).constData(),
                      EncodeFileName(QString(dir + u'/' + name)).constData()),
                 0);
    QCOMPARE(entry.ValidateNewName(newName), state == rsValid);
    QCOMPARE(int(entry.State), state);
}

void TestValidation::pathLimits_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("state");

    const QString cyrillic = QString(127, u'я'); // two bytes each
    QTest::newRow("255-byte name") << QString(255, u'n') << int(rsValid);
    QTest::newRow("256-byte name") << QString(256, u'n') << int(rsPathTooLong);
    QTest::newRow("254 bytes of two-byte letters") << cyrillic << int(rsValid);
    QTest::newRow("256 bytes of two-byte letters") << cyrillic + u"яя"_s << int(rsPathTooLong);
    QTest::newRow("long folder part") << QString(300, u'd') + u"/a"_s << int(rsPathTooLong);
    QTest::newRow("4096-byte path") << u"/"_s + QString(QString(200, u'p') + u'/').repeated(20)
                                           + QString(75, u'e')
                                    << int(rsPathTooLong);
    QTest::newRow("4095-byte path") << u"/"_s + QString(QString(200, u'p') + u'/').repeated(20)
                                           + QString(74, u'e')
                                    << int(rsValid);
}

void TestValidation::pathLimits()
{
    QFETCH(QString, newName);
    QFETCH(int, state);

    QTemporaryDir dir;
    TRenFile entry(dir.path() + u"/a.txt"_s);
    entry.ValidateNewName(newName);
    QCOMPARE(int(entry.State), state);
}

void TestValidation::agreesWithTheRenameOnRelativePaths_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test folder
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("state");

    QTest::newRow("relative path, relative new name") << u"a.txt"_s << u"b.txt"_s << int(rsInvalidName);
    QTest::newRow("relative path, absolute new name") << u"a.txt"_s << u"@/b.txt"_s << int(rsInvalidName);
    QTest::newRow("relative folder part") << u"sub/a.txt"_s << u"b.txt"_s << int(rsInvalidName);
    QTest::newRow("absolute path and new name") << u"@/a.txt"_s << u"@/b.txt"_s << int(rsValid);
}

// A relative path names whatever the current folder holds, so the rename refuses
// it; validation must not promise what the rename will not do, even when the
// current folder has the file.
void TestValidation::agreesWithTheRenameOnRelativePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, newName);
    QFETCH(int, state);

    QTemporaryDir dir;
    MakeFile(dir.path(), u"a.txt"_s);
    QVERIFY(WideCreateDir(dir.path() + u"/sub"_s));
    MakeFile(dir.path(), u"sub/a.txt"_s);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    TRenFile entry(QString(path).replace(u'@', dir.path()));
    const QString target = QString(newName).replace(u'@', dir.path());
    const bool valid = entry.ValidateNewName(target);
    const TRenFileState validated = entry.State;
    const bool renamed = entry.RenameTo(target);
    QDir::setCurrent(previous);
    QCOMPARE(int(validated), state);
    QCOMPARE(valid, state == rsValid);
    QCOMPARE(renamed, valid);
}

void TestValidation::laterEntriesWithTheSameTargetAreDuplicates()
{
    QTemporaryDir dir;
    TRenFiles files;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s})
        files.AddFile(MakeFile(dir.path(), name))->SetNewName(u"same"_s);
    files.Items(0)->SetNewName(u"bad?"_s); // invalid: does not claim the target
    files.Items(4)->Marked = false;        // unmarked, edited name: still a duplicate

    ScriptedHost host;
    QVERIFY(ValidateNewNames(files, TValidationReport::Quiet, host));
    QCOMPARE(files.Items(0)->State, rsInvalidName);
    QCOMPARE(files.Items(1)->State, rsValid);
    QCOMPARE(files.Items(2)->State, rsDuplicate);
    QCOMPARE(files.Items(3)->State, rsDuplicate);
    QCOMPARE(files.Items(4)->State, rsDuplicate);
    QCOMPARE(host.messages,
             QStringList{u"Внимание, найдено 4 неверное(ных) имя(ени,ен)!\r3 дублируются в списке."_s});
}

void TestValidation::spellingsOfOneTargetAreDuplicates()
{
    QTemporaryDir dir;
    QVERIFY(WideCreateDir(dir.path() + u"/s"_s));
    TRenFiles files;
    const QStringList newNames = {u"t"_s, u"./t"_s, u"s/../t"_s, dir.path() + u"//t"_s, u"s/t"_s};
    for (qsizetype i = 0; i < newNames.size(); ++i)
        files.AddFile(MakeFile(dir.path(), QString::number(i)))->SetNewName(newNames[i]);
    QVERIFY(!files.ValidateAll());
    const QList<TRenFileState> states = {rsValid, rsDuplicate, rsDuplicate, rsDuplicate, rsValid};
    for (qsizetype i = 0; i < states.size(); ++i)
        QCOMPARE(files.Items(i)->State, states[i]);
}

void TestValidation::followsTheMountsWayWithNames_data() { AddFileSystemRows("names"); }

// A card folds case and refuses what FAT refuses; the system's own file systems
// take each spelling as a name of its own.
void TestValidation::followsTheMountsWayWithNames()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    const bool card = fileSystem == TestFileSystem::Exfat;
    struct Case
    {
        QString name;
        QString newName;
        TRenFileState onACard;
        TRenFileState elsewhere;
    };
    const Case cases[] = {
        {u"a.txt"_s, u"A.TXT"_s, rsValid, rsValid},        // the entry's own name
        {u"b.txt"_s, u"C.txt"_s, rsTargetExists, rsValid}, // c.txt in other letters
        {u"c.txt"_s, u"n.txt"_s, rsValid, rsValid},
        {u"d.txt"_s, u"N.TXT"_s, rsDuplicate, rsValid}, // n.txt in other letters
        {u"e.txt"_s, u"e."_s, rsInvalidName, rsValid},  // a final dot
        {u"f.txt"_s, u"f "_s, rsInvalidName, rsValid},  // a final blank
        {u"g.txt"_s, u"sub/G.TXT"_s, rsValid, rsValid},
        {u"h.txt"_s, u"SUB/g.txt"_s, rsDuplicate, rsValid},                 // the same place
        {u"i.txt"_s, folder.Path() + u"/B.TXT"_s, rsTargetExists, rsValid}, // b.txt in other letters
    };
    TRenFiles files;
    for (const Case& c : cases)
        files.AddFile(MakeFile(folder.Path(), c.name))->SetNewName(c.newName);
    // As the disk stands: a planned pass would free C.txt and B.TXT, whose items move.
    ValidateEntries(files, nullptr, 0, TPlanning::Off);
    for (qsizetype i = 0; i < files.Count(); ++i) {
        const Case& c = cases[i];
        QCOMPARE(int(files.Items(i)->State), int(card ? c.onACard : c.elsewhere));
    }
}

// Random lists of names, some invalid, some existing, some unmarked, against the
// rule stated pairwise: every entry after a valid one with the same target.
void TestValidation::duplicatesMatchThePairwiseRule()
{
    QTemporaryDir dir;
    MakeFile(dir.path(), u"taken"_s);
    const QStringList names = {u"a"_s,    u"b"_s,     u"c"_s,          u"taken"_s,
                               u"bad?"_s, u"sub/a"_s, u"./sub/../b"_s, QString()};
    QRandomGenerator random(42);
    for (int round = 0; round < 50; ++round) {
        TRenFiles files;
        for (int i = 0; i < 40; ++i) {
            TRenFile* entry = files.AddFile(dir.path() + u"/e"_s + QString::number(i));
            entry->SetNewName(names[random.bounded(int(names.size()))]);
            entry->Marked = random.bounded(4) != 0;
        }
        const bool result = files.ValidateAll();

        std::vector<TRenFileState> expected;
        TRenFiles reference;
        for (const auto& entry : files) {
            TRenFile* copy = reference.AddFile(entry->GetFullPath());
            copy->SetNewName(entry->GetNewName());
            copy->Marked = entry->Marked;
            copy->State = copy->Marked ? (copy->ValidateNewName(copy->GetNewName()), copy->State) : rsNone;
        }
        bool expectedResult = std::none_of(reference.begin(), reference.end(),
                                           [](const auto& e) { return IsInvalidState(e->State); });
        for (qsizetype i = 0; i < reference.Count(); ++i) {
            if (reference.Items(i)->State != rsValid)
                continue;
            const QString target =
                NormalizePath(reference.Items(i)->MakeAbsolute(reference.Items(i)->GetNewName()));
            for (qsizetype j = i + 1; j < reference.Count(); ++j) {
                if (NormalizePath(reference.Items(j)->MakeAbsolute(reference.Items(j)->GetNewName()))
                    == target) {
                    reference.Items(j)->State = rsDuplicate;
                    expectedResult = false;
                }
            }
        }
        QCOMPARE(result, expectedResult);
        for (qsizetype i = 0; i < files.Count(); ++i)
            QCOMPARE(files.Items(i)->State, reference.Items(i)->State);
    }
}

void TestValidation::declinedLargeListClearsStates()
{
    TRenFiles files;
    for (int i = 0; i <= kValidationConfirmThreshold; ++i)
        files.AddFile(u"/nonexistent/f"_s + QString::number(i))->State = rsRenamed;
    ScriptedHost host;
    host.answers = {TAnswer::No};
    QVERIFY(!ValidateNewNames(files, TValidationReport::ShowSuccess, host));
    QCOMPARE(host.questions.size(), 1);
    QVERIFY(host.questions[0].startsWith(u"В списке 5001 файл(а,ов),\r"_s));
    QVERIFY(host.messages.isEmpty());
    QVERIFY(std::all_of(files.begin(), files.end(), [](const auto& e) { return e->State == rsNone; }));

    files.Remove(files.Items(0)); // 5000 entries do not ask
    ValidateNewNames(files, TValidationReport::Quiet, host);
    QCOMPARE(host.questions.size(), 1);
}

void TestValidation::successIsToldOnlyWhenAsked()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s))->SetNewName(u"b"_s);
    ScriptedHost host;
    ValidateNewNames(files, TValidationReport::Quiet, host);
    QVERIFY(host.messages.isEmpty());
    ValidateNewNames(files, TValidationReport::ShowSuccess, host);
    QCOMPARE(host.messages, QStringList{u"Успешно подтверждены!"_s});

    MakeFile(dir.path(), u"b"_s);
    files.AddFile(dir.path() + u"/c"_s)->SetNewName(u"bad|"_s);
    files.AddFile(dir.path() + u"/d"_s)->SetNewName(QString(300, u'x'));
    ValidateNewNames(files, TValidationReport::ShowSuccess, host);
    QCOMPARE(
        host.messages.last(),
        u"Внимание, найдено 3 неверное(ных) имя(ени,ен)!\r1 уже существуют.\r1 превышают лимит длины пути."_s);
}

QTEST_GUILESS_MAIN(TestValidation)
#include "TestValidation.moc"
