#include "shared/FileSystemFixtures.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"

#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestMountRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachMountIsRecognised_data();
    void eachMountIsRecognised();
    void nameKeys_data();
    void nameKeys();
    void namesAMountRefuses_data();
    void namesAMountRefuses();
    void pathsOnACardCompareAsTheCardDoes();
    void linksAndSpellingsOnTheSystemsOwnFileSystem();
};

void TestMountRules::eachMountIsRecognised_data() { AddFileSystemRows("rules"); }

void TestMountRules::eachMountIsRecognised()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    // A card learns its folding from a name it holds; an empty one is taken as folding.
    if (fileSystem == TestFileSystem::Exfat)
        QVERIFY(MountRulesOf(folder.Path()).FoldsCase());
    FileCreateContent(folder.Path() + u"/Photo.jpg"_s, "x");
    const MountRules rules = MountRulesOf(folder.Path());
    const bool card = fileSystem == TestFileSystem::Exfat;
    QCOMPARE(rules.folding, card ? CaseFolding::UpperCase : CaseFolding::None);
    QCOMPARE(rules.stableInodes, !card);
    QCOMPARE(rules.refusesWindowsNames, card);
    QCOMPARE(rules.maxNameBytes, 255);
    // A folder not made yet has the rules of the one it would be made in.
    QCOMPARE(MountRulesOf(folder.Path() + u"/new/deeper"_s).folding, rules.folding);
}

void TestMountRules::nameKeys_data()
{
    QTest::addColumn<CaseFolding>("folding");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("oneName");

    QTest::newRow("exact names differ in case") << CaseFolding::None << u"a.JPG"_s << u"a.jpg"_s << false;
    QTest::newRow("an upcase table folds Cyrillic")
        << CaseFolding::UpperCase << u"Фото.JPG"_s << u"фото.jpg"_s << true;
    QTest::newRow("an upcase table keeps composed and decomposed apart")
        << CaseFolding::UpperCase << u"\u00e9"_s << u"e\u0301"_s << false;
    QTest::newRow("casefold joins composed and decomposed")
        << CaseFolding::UnicodeFold << u"\u00c9t\u00e9"_s << u"e\u0301TE\u0301"_s << true;
    QTest::newRow("folding keeps other letters apart") << CaseFolding::UpperCase << u"a"_s << u"b"_s << false;
}

void TestMountRules::nameKeys()
{
    QFETCH(CaseFolding, folding);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, oneName);
    const MountRules rules{.folding = folding};
    QCOMPARE(rules.NameKey(a) == rules.NameKey(b), oneName);
}

void TestMountRules::namesAMountRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onACard");

    QTest::newRow("a plain name") << u"IMG_0001.JPG"_s << true;
    QTest::newRow("a final dot") << u"name."_s << false;
    QTest::newRow("a final blank") << u"name "_s << false;
    QTest::newRow("a control character") << u"a\u0001b"_s << false;
    QTest::newRow("dots and blanks inside") << u". a .b"_s << true;
}

void TestMountRules::namesAMountRefuses()
{
    QFETCH(QString, name);
    QFETCH(bool, onACard);
    QVERIFY(MountRules{}.Accepts(name));
    QCOMPARE(MountRules{.refusesWindowsNames = true}.Accepts(name), onACard);
}

void TestMountRules::pathsOnACardCompareAsTheCardDoes()
{
    ExfatMount card;
    REQUIRE_EXFAT(card);
    const QString root = card.Path();
    QVERIFY(WideForceDirectories(root + u"/DCIM"_s));
    FileCreateContent(root + u"/DCIM/img.jpg"_s, "x");
    PathKeys keys;
    QCOMPARE(keys.Key(root + u"/dcim/IMG.JPG"_s), keys.Key(root + u"/DCIM/img.jpg"_s));
    QCOMPARE(keys.Key(root + u"/DCIM/./x/../img.jpg/"_s), keys.Key(root + u"/DCIM/img.jpg"_s));
    QVERIFY(keys.Key(root + u"/DCIM/img2.jpg"_s) != keys.Key(root + u"/DCIM/img.jpg"_s));
    // Each spelling has its own inode number there; the place says they are one.
    QVERIFY(IsSameItemPath(root + u"/dcim/Img.JPG"_s, root + u"/DCIM/img.jpg"_s));
    QVERIFY(!IsSameItemPath(root + u"/DCIM/other.jpg"_s, root + u"/DCIM/img.jpg"_s));
    // The part above the card is the system's and keeps its case.
    const QString above = root.left(root.lastIndexOf(u'/'));
    QVERIFY(keys.Key(above.toUpper() + u"/card/x"_s) != keys.Key(above + u"/card/x"_s));
}

void TestMountRules::linksAndSpellingsOnTheSystemsOwnFileSystem()
{
    ScratchFolder folder(TestFileSystem::Ext4);
    REQUIRE_SCRATCH(folder);
    const QString a = folder.Path() + u"/a"_s;
    FileCreateContent(a, "x");
    QCOMPARE(link(QFile::encodeName(a).constData(), QFile::encodeName(folder.Path() + u"/A"_s).constData()),
             0);
    QVERIFY(!IsSamePlace(a, folder.Path() + u"/A"_s));
    QVERIFY(IsSameItemPath(a, folder.Path() + u"/A"_s));
    QVERIFY(!IsSameItemPath(a, folder.Path() + u"/b"_s));
}

QTEST_GUILESS_MAIN(TestMountRules)
#include "TestMountRules.moc"
