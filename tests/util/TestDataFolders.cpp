#include "util/DataFolders.h"
#include "util/FileOperations.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestDataFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void portableBesideTheExecutable();
    void xdgLocations();
    void defaultsUnderHome();
    void unwritableFolderIsNotPortable();

private:
    QString root() const { return m_dir->path() + u'/'; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFolders::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(WideForceDirectories(root() + u"opt/bin"_s));
}

void TestDataFolders::portableBesideTheExecutable()
{
    FileWriteContent(root() + u"opt/bin/morvane.ini"_s, {});
    const DataFolders folders = DataFolders::resolve(root() + u"opt/bin/morvane"_s, QProcessEnvironment());
    QVERIFY(folders.isPortable());
    QCOMPARE(folders.settingsFile(), root() + u"opt/bin/morvane.ini"_s);
    QCOMPARE(folders.presetsFolder(), root() + u"opt/bin/Presets/"_s);
    QCOMPARE(folders.scriptsFolder(), root() + u"opt/bin/Scripts/"_s);
    QCOMPARE(folders.translitsFolder(), root() + u"opt/bin/Translits/"_s);
    QCOMPARE(folders.helpFolder(), root() + u"opt/bin/Help/"_s);
    QCOMPARE(folders.stateFolder(), root() + u"opt/bin/State/"_s);
    QCOMPARE(folders.searchFolders(DataFolder::Translits), QStringList{root() + u"opt/bin/Translits/"_s});

    // A folder of that name is no sign.
    QVERIFY(WideForceDirectories(root() + u"other/morvane.ini"_s));
    QVERIFY(!DataFolders::resolve(root() + u"other/morvane"_s, QProcessEnvironment()).isPortable());
}

void TestDataFolders::xdgLocations()
{
    QVERIFY(WideForceDirectories(root() + u"opt/share/morvane/Help"_s));
    QVERIFY(WideForceDirectories(root() + u"usr/share/morvane/Translits"_s));
    QVERIFY(WideForceDirectories(root() + u"usr/share/morvane/Help"_s));
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, root() + u"home"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, root() + u"config"_s);
    environment.insert(u"XDG_DATA_HOME"_s, root() + u"data/"_s);
    environment.insert(u"XDG_STATE_HOME"_s, root() + u"state"_s);
    environment.insert(u"XDG_DATA_DIRS"_s, u"relative/ignored:"_s + root() + u"usr/share"_s);

    const DataFolders folders = DataFolders::resolve(root() + u"opt/bin/morvane"_s, environment);
    QVERIFY(!folders.isPortable());
    QCOMPARE(folders.settingsFile(), root() + u"config/morvane/morvane.ini"_s);
    QCOMPARE(folders.presetsFolder(), root() + u"data/morvane/Presets/"_s);
    QCOMPARE(folders.stateFolder(), root() + u"state/morvane/"_s);
    // The installation the executable belongs to comes before the system's.
    QCOMPARE(folders.helpFolder(), root() + u"opt/share/morvane/Help/"_s);
    QCOMPARE(
        folders.searchFolders(DataFolder::Translits),
        (QStringList{root() + u"data/morvane/Translits/"_s, root() + u"usr/share/morvane/Translits/"_s}));
    QCOMPARE(folders.searchFolders(DataFolder::Help),
             (QStringList{root() + u"opt/share/morvane/Help/"_s, root() + u"usr/share/morvane/Help/"_s}));

    // A linked data folder is found like a real one.
    QVERIFY(WideForceDirectories(root() + u"elsewhere/Scripts"_s));
    QCOMPARE(
        symlink("../../../elsewhere/Scripts", (root() + u"usr/share/morvane/Scripts"_s).toUtf8().constData()),
        0);
    QCOMPARE(folders.searchFolders(DataFolder::Scripts),
             (QStringList{root() + u"data/morvane/Scripts/"_s, root() + u"usr/share/morvane/Scripts/"_s}));
}

void TestDataFolders::defaultsUnderHome()
{
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, root() + u"home"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, u"not/absolute"_s);
    const DataFolders folders = DataFolders::resolve(root() + u"opt/bin/morvane"_s, environment);
    QCOMPARE(folders.settingsFile(), root() + u"home/.config/morvane/morvane.ini"_s);
    QCOMPARE(folders.scriptsFolder(), root() + u"home/.local/share/morvane/Scripts/"_s);
    QCOMPARE(folders.stateFolder(), root() + u"home/.local/state/morvane/"_s);
}

void TestDataFolders::unwritableFolderIsNotPortable()
{
    if (geteuid() == 0)
        QSKIP("root may write every folder");
    FileWriteContent(root() + u"opt/bin/morvane.ini"_s, {});
    QCOMPARE(chmod((root() + u"opt/bin"_s).toUtf8().constData(), 0555), 0);
    const bool portable =
        DataFolders::resolve(root() + u"opt/bin/morvane"_s, QProcessEnvironment()).isPortable();
    chmod((root() + u"opt/bin"_s).toUtf8().constData(), 0755);
    QVERIFY(!portable);
}

QTEST_GUILESS_MAIN(TestDataFolders)
#include "TestDataFolders.moc"
