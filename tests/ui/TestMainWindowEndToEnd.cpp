#include "support/SecondStart.h"

#include "app/Settings.h"
#include "rules/RuleListText.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

void MakeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot make %s", qPrintable(path));
}

QStringList FilesUnder(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        names.append(name);
    return names;
}

} // namespace

/// The program as a user meets it: a second start hands a folder to the running window,
/// which previews, renames and undoes real files.
class TestMainWindowEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home; // private to the user, as the channel's folder must be

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"data"_s)));
    }

    void informationSwitchesNeedNoDisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("printed");
        QTest::newRow("version") << u"--version"_s << QByteArray("morvane " MORVANE_VERSION);
        QTest::newRow("help") << u"--help"_s << QByteArray("--enqueue");
    }

    void informationSwitchesNeedNoDisplay()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, printed);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        // A platform that cannot start here: the switch must answer before any is loaded.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MORVANE_EXECUTABLE), {option});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains(printed));
    }

    void aSecondStartHandsItsFolderOverAndTheFilesAreRenamedAndUndone()
    {
        QVERIFY(!TestForAnotherInstance());
        TSettings settings;
        ListeningWindow started(settings, m_home.filePath(u"presets/"_s));
        TForm_Main& window = started.window;

        const QString folder = m_home.filePath(u"photos"_s);
        for (const QString& name : {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s})
            MakeFile(folder + u'/' + name);

        SecondStart second(QStringLiteral(MORVANE_EXECUTABLE), m_home.filePath(u"morvane"_s));
        second.start({u"--enqueue"_s, folder});
        QVERIFY(second.process.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.process.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.process.exitCode(), 0);
        QTRY_COMPARE(window.files().Count(), 3);

        std::vector<QString> told;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            told.push_back(request.text);
            return press(request.kind == PromptRequest::Kind::Message && request.buttons.size() > 1
                             ? PromptButton::Yes
                             : PromptButton::Ok);
        });
        TRuleInsert prefix;
        prefix.Text = u"2024 "_s;
        window.rules().AddRuleItem(&prefix); // previews at once, as the settings say
        QCOMPARE(window.files().Items(0)->GetNewName(), u"2024 a.jpg"_s);
        QCOMPARE(window.files().Items(0)->State, rsValid);

        window.RenameFiles();
        QCOMPARE(FilesUnder(folder), (QStringList{u"2024 a.jpg"_s, u"2024 b.jpg"_s, u"2024 c.jpg"_s}));
        QCOMPARE(told.back(), u"3 файл(ов) успешно переименован(о)."_s);

        window.UndoLastRename();
        QCOMPARE(FilesUnder(folder), (QStringList{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}));
        QVERIFY(told.back().contains(u"3 из 3"_s));
        window.close();
    }

    void pathsHandedOverDuringTheScriptQuestionAreAddedAfterIt()
    {
        QVERIFY(!TestForAnotherInstance());
        TSettings settings;
        settings.SaveAndLoadDefaultPreset = false;
        ListeningWindow started(settings, m_home.filePath(u"presets/"_s));
        TForm_Main& window = started.window;

        const QString folder = m_home.filePath(u"during"_s);
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s})
            MakeFile(folder + u'/' + name);
        const QString preset = m_home.filePath(u"foreign.mvp"_s);
        TRules rules;
        rules.push_back(std::make_unique<TRulePascalScript>());
        QVERIFY(SaveRulesToFile(rules, preset));

        SecondStart second(QStringLiteral(MORVANE_EXECUTABLE), m_home.filePath(u"morvane-during"_s));
        qsizetype filesWhileAsked = -1;
        bool asked = false;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            if (request.captions.isEmpty())
                return press(PromptButton::Ok);
            // The trust question is open: a second start hands its folder over meanwhile.
            asked = true;
            second.start({u"--enqueue"_s, folder});
            if (!QTest::qWaitFor([&] { return second.process.state() == QProcess::NotRunning; }, 20000))
                qWarning("the second start did not end");
            filesWhileAsked = window.files().Count();
            return choice(1);
        });
        window.LoadPresetFile(preset);
        QVERIFY(asked);
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(filesWhileAsked, 0);
        QTRY_COMPARE(window.files().Count(), 2);
    }
};

QTEST_MAIN(TestMainWindowEndToEnd)
#include "TestMainWindowEndToEnd.moc"
