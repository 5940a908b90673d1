#include "app/CommandLine.h"
#include "app/Settings.h"
#include "core/TRenFiles.h"
#include "rules/RuleListText.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "ui/Prompts.h"
#include "ui/ScriptTrust.h"
#include "ui/TForm_Main.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/rules/RulesListView.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A preset of two rules: an Insert, then a script that leaves a marker file behind.
void WriteScriptPreset(const QString& fileName, const QString& marker, const QString& prefix = u"x-"_s)
{
    TRules rules;
    auto insert = std::make_unique<TRuleInsert>();
    insert->Text = prefix;
    rules.push_back(std::move(insert));
    auto script = std::make_unique<TRulePascalScript>();
    script->Source = u"begin\r\n  FileWriteContent('%1', 'ran');\r\nend."_s.arg(marker);
    rules.push_back(std::move(script));
    QVERIFY(SaveRulesToFile(rules, fileName));
}

} // namespace

class TestScriptTrust : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_presets, m_outside, m_marker, m_file;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TForm_Main> m_window;

    /// What the question saw of the marker when it was asked.
    bool m_markerWhenAsked = false;

    std::unique_ptr<ScriptedPrompts> answering(int index)
    {
        return std::make_unique<ScriptedPrompts>([this, index](const PromptRequest&) {
            m_markerWhenAsked = ItemExists(m_marker);
            return choice(index);
        });
    }

    const RuleItem& scriptRow() { return m_window->rules().Item(1); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_root.isValid());
        m_presets = m_root.path() + u"/Presets/"_s;
        m_outside = m_root.path() + u"/Downloads/"_s;
        m_marker = m_root.path() + u"/marker"_s;
        m_file = m_root.path() + u"/files/a.txt"_s;
        QVERIFY(QDir().mkpath(m_presets) && QDir().mkpath(m_outside)
                && QDir().mkpath(m_root.path() + u"/files"_s));
        FileWriteContent(m_file, "a");
        m_settings = std::make_unique<TSettings>(); // previews on every change of the rules
        m_window = std::make_unique<TForm_Main>(*m_settings, m_presets);
        m_window->AddPaths({m_file});
        QCOMPARE(m_window->files().Count(), 1);
    }

    void cleanup()
    {
        m_window.reset();
        QFile::remove(m_marker);
    }

    void anOutsideScriptRunsOnlyOnceAllowed()
    {
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        const auto scripted = answering(0);
        ProcessCommandLineLate({u"--load"_s, preset}, *m_window);

        QCOMPARE(scripted->asked().size(), size_t(1));
        QVERIFY2(!m_markerWhenAsked, "the script ran before the question was answered");
        QVERIFY(ItemExists(m_marker));
        const PromptRequest& asked = scripted->asked().front();
        QCOMPARE(asked.captions, QStringList({u"Разрешить"_s, u"Отключить скрипты"_s}));
        QCOMPARE(asked.defaultChoice, 1);
        QVERIFY(asked.text.contains(preset));
        QVERIFY(
            asked.listing.contains(u"Правило 2: begin FileWriteContent('%1', 'ran'); end."_s.arg(m_marker)));
        QVERIFY(asked.details.contains(u"begin\n  FileWriteContent("_s));
        QVERIFY(scriptRow().Enabled);
        QCOMPARE(m_window->presets().CurrentPresetName(), u"mail"_s);
    }

    void disablingLoadsTheScriptUncheckedAndRunsTheRest()
    {
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        const QString config = LoadRulesFromFile(preset).at(1)->GetConfig();
        const auto scripted = answering(1);
        m_window->LoadPresetFile(preset);

        QCOMPARE(scripted->asked().size(), size_t(1));
        QVERIFY(!ItemExists(m_marker));
        QCOMPARE(m_window->rules().Count(), 2);
        QVERIFY(m_window->rules().Item(0).Enabled);
        QVERIFY(!scriptRow().Enabled);
        QCOMPARE(scriptRow().Config, config);
        QCOMPARE(m_window->files().Items(0)->GetNewName(), u"x-a.txt"_s);
    }

    void aDisabledScriptStaysOutOfTheAnalyzerAndTheNextRun()
    {
        m_settings->SaveAndLoadDefaultPreset = true;
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        const auto scripted = answering(1);
        m_window->LoadPresetFile(preset);
        {
            TForm_Analyze analyzer(m_window->rules(), m_window.get());
            analyzer.applyRules(); // it runs unchecked rules too
        }
        QVERIFY(!ItemExists(m_marker));

        // The list is carried to the next start by a preset of the folder, which is trusted.
        m_window->close();
        m_window = std::make_unique<TForm_Main>(*m_settings, m_presets);
        QCOMPARE(m_window->rules().Count(), 1);
        QCOMPARE(m_window->rules().Item(0).Name, u"Insert"_s);
    }

    void tickingADisabledScriptLetsItRun()
    {
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        const auto scripted = answering(1);
        m_window->LoadPresetFile(preset);
        QAbstractItemModel& rows = *m_window->rulesView().model();
        QVERIFY(rows.setData(rows.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        m_window->PreviewFiles();
        QVERIFY(ItemExists(m_marker));
    }

    void closingTheQuestionDisablesTheScripts()
    {
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        const ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Cancel); });
        m_window->LoadPresetFile(preset);
        QVERIFY(!ItemExists(m_marker));
        QVERIFY(!scriptRow().Enabled);
    }

    void presetsOfTheFolderRunUnasked_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::newRow("the folder") << u"Presets/own.mvp"_s;
        QTest::newRow("through ..") << u"Downloads/../Presets/own.mvp"_s;
        QTest::newRow("a link to the folder") << u"Downloads/presets-link/own.mvp"_s;
    }

    void presetsOfTheFolderRunUnasked()
    {
        QFETCH(QString, loaded);
        WriteScriptPreset(m_presets + u"own.mvp"_s, m_marker);
        QVERIFY(QFile::link(m_presets, m_outside + u"presets-link"_s));
        const auto scripted = answering(1);
        m_window->LoadPresetFile(m_root.path() + u'/' + loaded);
        QCOMPARE(scripted->asked().size(), size_t(0));
        QVERIFY(ItemExists(m_marker));
        QVERIFY(scriptRow().Enabled);
        QFile::remove(m_outside + u"presets-link"_s);
    }

    void aLinkInTheFolderToAnOutsideFileIsAsked()
    {
        WriteScriptPreset(m_outside + u"mail.mvp"_s, m_marker);
        QVERIFY(QFile::link(m_outside + u"mail.mvp"_s, m_presets + u"linked.mvp"_s));
        const auto scripted = answering(1);
        m_window->LoadPresetFile(m_presets + u"linked.mvp"_s);
        QCOMPARE(scripted->asked().size(), size_t(1));
        QVERIFY(!ItemExists(m_marker));
    }

    void theAnswerHoldsForTheSameContentOnly()
    {
        const QString preset = m_outside + u"mail.mvp"_s;
        WriteScriptPreset(preset, m_marker);
        QVERIFY(QFile::copy(preset, m_outside + u"copy.mvp"_s));
        const auto scripted = answering(1);
        m_window->LoadPresetFile(preset);
        m_window->LoadPresetFile(m_outside + u"copy.mvp"_s); // another path, the same bytes
        QCOMPARE(scripted->asked().size(), size_t(1));
        QVERIFY(!scriptRow().Enabled);

        WriteScriptPreset(preset, m_marker, u"y-"_s);
        m_window->LoadPresetFile(preset);
        QCOMPARE(scripted->asked().size(), size_t(2));
        QVERIFY(!ItemExists(m_marker));
    }

    void anOutsidePresetWithoutScriptsIsNotAsked()
    {
        TRules rules;
        rules.push_back(std::make_unique<TRuleInsert>());
        QVERIFY(SaveRulesToFile(rules, m_outside + u"plain.mvp"_s));
        const auto scripted = answering(1);
        m_window->LoadPresetFile(m_outside + u"plain.mvp"_s);
        QCOMPARE(scripted->asked().size(), size_t(0));
        QCOMPARE(m_window->rules().Count(), 1);
    }
};

QTEST_MAIN(TestScriptTrust)
#include "TestScriptTrust.moc"
