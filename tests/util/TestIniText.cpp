#include "util/FileOperations.h"
#include "util/IniText.h"
#include "util/MorvaneError.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestIniText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void sectionsInFileOrder();
    void writingKeepsWhatItDoesNotKnow();
    void lineBreaksInWrittenValuesBecomeSpaces();
    void junkAndBinary();
    void files();
};

void TestIniText::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "<none>" when the key is absent

    const QString none = u"<none>"_s;
    QTest::newRow("blanks around key and value")
        << QByteArray("[S]\r\n\t Key =  a b \r\n") << u"S"_s << u"Key"_s << u"a b"_s;
    QTest::newRow("names ignore case")
        << QByteArray("[Settings]\nAlwaysOnTop=1") << u"SETTINGS"_s << u"alwaysontop"_s << u"1"_s;
    QTest::newRow("value keeps later equals signs")
        << QByteArray("[S]\nk=a=b") << u"S"_s << u"k"_s << u"a=b"_s;
    QTest::newRow("comment lines are skipped") << QByteArray("[S]\n;k=1\nk=2") << u"S"_s << u"k"_s << u"2"_s;
    QTest::newRow("keys before the first section are ignored")
        << QByteArray("k=1\n[S]\n") << u"S"_s << u"k"_s << none;
    QTest::newRow("a line without equals gives no key") << QByteArray("[S]\nk\n") << u"S"_s << u"k"_s << none;
    QTest::newRow("the first of repeated keys") << QByteArray("[S]\nk=1\nK=2") << u"S"_s << u"k"_s << u"1"_s;
    QTest::newRow("the first of repeated sections")
        << QByteArray("[S]\nk=1\n[s]\nk=2\nj=3") << u"S"_s << u"j"_s << none;
    QTest::newRow("section name is trimmed") << QByteArray("[  S  ]\nk=1") << u"S"_s << u"k"_s << u"1"_s;
    QTest::newRow("missing bracket opens no section")
        << QByteArray("[S]\nk=1\n[T\nk=2") << u"S"_s << u"k"_s << u"1"_s;
    QTest::newRow("empty value") << QByteArray("[S]\nk=") << u"S"_s << u"k"_s << QString();
    QTest::newRow("byte-order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=1") << u"S"_s << u"k"_s << u"1"_s;
    QTest::newRow("lone CR line ends") << QByteArray("[S]\rk=1\rj=2\r") << u"S"_s << u"j"_s << u"2"_s;
    QTest::newRow("mixed line ends") << QByteArray("[S]\r\nk=1\rj=2\nm=3") << u"S"_s << u"j"_s << u"2"_s;
    QTest::newRow("utf-8 text") << QByteArray("[S]\nDragFilesText=Перетащите") << u"S"_s << u"DragFilesText"_s
                                << u"Перетащите"_s;
}

void TestIniText::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const IniText ini = IniText::parse(text);
    QCOMPARE(ini.value(section, key, u"<none>"_s), value);
    QCOMPARE(ini.hasKey(section, key), value != u"<none>"_s);
}

void TestIniText::sectionsInFileOrder()
{
    const IniText ini = IniText::parse("[X]\nName=a\n[Rule7]\nName=b\n[x]\nName=c\n[abc]\n");
    QCOMPARE(ini.sectionNames(), (QStringList{u"X"_s, u"Rule7"_s, u"x"_s, u"abc"_s}));
    QCOMPARE(ini.value(2, u"name"_s), u"c"_s);
    QCOMPARE(ini.value(3, u"Name"_s, u"-"_s), u"-"_s);

    const IniText pls = IniText::parse("[playlist]\nFile2=b\nTitle1=t\nFile1=a\n");
    QCOMPARE(pls.keys(u"Playlist"_s), (QStringList{u"File2"_s, u"Title1"_s, u"File1"_s}));
    QVERIFY(pls.keys(u"other"_s).isEmpty());
}

void TestIniText::writingKeepsWhatItDoesNotKnow()
{
    IniText ini = IniText::parse("; comment\r\n[Settings]\r\nUnknown=keep\r\nAlwaysOnTop=0\r\n\r\n"
                                 "[Position]\r\nPosX=5\r\n[Other]\r\nBad\xFF=\xFE\r\n");
    ini.setValue(u"settings"_s, u"alwaysontop"_s, u"1"_s);
    ini.setValue(u"Settings"_s, u"AutoSizeTable"_s, u"1"_s);
    ini.setValue(u"MetaTags"_s, u"Support"_s, u"1"_s);
    QCOMPARE(ini.toText(), QByteArray("[Settings]\r\nUnknown=keep\r\nAlwaysOnTop=1\r\nAutoSizeTable=1\r\n\r\n"
                                      "[Position]\r\nPosX=5\r\n\r\n"
                                      "[Other]\r\nBad\xFF=\xFE\r\n\r\n"
                                      "[MetaTags]\r\nSupport=1\r\n\r\n"));
    QCOMPARE(IniText().toText(), QByteArray());
}

void TestIniText::lineBreaksInWrittenValuesBecomeSpaces()
{
    IniText ini;
    ini.setValue(u"S"_s, u"k"_s, u"one\r\n[Rule0]\nName=x\rend"_s);
    QCOMPARE(ini.value(u"S"_s, u"k"_s), u"one [Rule0] Name=x end"_s);
    const IniText again = IniText::parse(ini.toText());
    QCOMPARE(again.sectionNames(), QStringList{u"S"_s});
    QCOMPARE(again.keys(u"S"_s), QStringList{u"k"_s});
    QCOMPARE(again.value(u"S"_s, u"k"_s), u"one [Rule0] Name=x end"_s);
}

void TestIniText::junkAndBinary()
{
    // 10 MB of random bytes and broken lines around two real keys.
    QByteArray text = "[Settings]\nFirst=1\n";
    QRandomGenerator random(7);
    QByteArray junk(10 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < junk.size(); ++i) {
        const char c = char(random.bounded(256));
        junk[i] = c == '[' ? 'x' : c; // no stray section may open
    }
    text += junk + "\n[Settings]\n[Folders]\nIncludeSubfolders=0\n[broken\nkey without equals\n";

    IniText ini = IniText::parse(text);
    QCOMPARE(ini.value(u"Settings"_s, u"First"_s), u"1"_s);
    QCOMPARE(ini.value(u"Folders"_s, u"IncludeSubfolders"_s), u"0"_s);
    ini.setValue(u"Folders"_s, u"IncludeHiddenFiles"_s, u"1"_s);

    const IniText again = IniText::parse(ini.toText());
    QCOMPARE(again.value(u"Settings"_s, u"First"_s), u"1"_s);
    QCOMPARE(again.keys(u"Folders"_s), (QStringList{u"IncludeSubfolders"_s, u"IncludeHiddenFiles"_s}));
    QCOMPARE(again.keys(u"Settings"_s), ini.keys(u"Settings"_s));
}

void TestIniText::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"morvane.ini"_s);
    QCOMPARE(IniText::load(file).sectionCount(), 0);

    IniText ini;
    ini.setValue(u"S"_s, u"k"_s, u"v"_s);
    QVERIFY(ini.save(file));
    QCOMPARE(FileReadContent(file), QByteArray("[S]\r\nk=v\r\n\r\n"));
    QCOMPARE(IniText::load(file).value(u"s"_s, u"K"_s), u"v"_s);
    QVERIFY(!ini.save(dir.filePath(u"missing/morvane.ini"_s)));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, IniText::load(dir.path()));
}

QTEST_GUILESS_MAIN(TestIniText)
#include "TestIniText.moc"
