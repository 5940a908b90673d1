#include "support/WindowTesting.h"

#include "rules/RuleList.h"
#include "rules/RuleListText.h"
#include "rules/TRuleInsert.h"

#include <QDir>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

class TestPresetsMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutPresetsOnlySavingAndImportingWork()
    {
        WindowUnderTest t;
        QVERIFY(!t.window->MenuItem_LoadPreset()->menuAction()->isEnabled());
        QVERIFY(!t.action(u"MenuItem_ManagePresets"_s).isEnabled());
        QVERIFY(!t.action(u"MenuItem_BrowsePresets"_s).isEnabled());
        QVERIFY(t.action(u"MenuItem_SavePreset"_s).isEnabled());
        QVERIFY(t.action(u"MenuItem_AddPresets"_s).isEnabled());
    }

    void importCopiesEachFileAndRebuildsTheMenu()
    {
        WindowUnderTest t;
        TRuleInsert rule;
        rule.Text = u"x"_s;
        t.window->rules().AddRuleItem(&rule);
        QStringList sources;
        QDir().mkdir(t.path(u"from"_s));
        for (int i = 1; i <= 11; ++i) {
            // Another extension is stored as a preset all the same.
            const QString source =
                t.path(u"from/p%1%2"_s.arg(i, 2, 10, QChar(u'0')).arg(i == 5 ? u".txt"_s : u".mvp"_s));
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Rule0]\r\nID=Insert\r\nConfig=TEXT:y\r\n");
            sources.append(source);
        }
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, sources));
        t.action(u"MenuItem_AddPresets"_s).trigger();
        QCOMPARE(answers.asked().front().filter, u"Morvane Presets (*.mvp)"_s);
        const QList<QAction*> items = t.window->MenuItem_LoadPreset()->actions();
        QCOMPARE(items.size(), 11);
        QCOMPARE(items[4]->text(), u"p05"_s);
        QCOMPARE(items[8]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
        QVERIFY(items[9]->shortcut().isEmpty());
        // The submenu opens: its item and the menu itself are enabled.
        QVERIFY(t.window->MenuItem_LoadPreset()->menuAction()->isEnabled());
        QVERIFY(t.window->MenuItem_LoadPreset()->isEnabled());
        QVERIFY(t.action(u"MenuItem_ManagePresets"_s).isEnabled());
        QVERIFY(t.action(u"MenuItem_BrowsePresets"_s).isEnabled());
    }

    void presetNameWithAmpersandShowsAndLoadsAsItIs()
    {
        WindowUnderTest t;
        QDir().mkpath(t.path(u"Presets"_s));
        TRules rules;
        rules.push_back(std::make_unique<TRuleInsert>());
        QVERIFY(SaveRulesToFile(rules, t.path(u"Presets/Rock & Roll.mvp"_s)));
        t.action(u"MenuItem_ReScanPresets"_s).trigger();
        const QList<QAction*> items = t.window->MenuItem_LoadPreset()->actions();
        QCOMPARE(items.size(), 1);
        // "&&" shows one "&" and marks no access key.
        QCOMPARE(items[0]->text(), u"Rock && Roll"_s);
        items[0]->trigger();
        QCOMPARE(t.window->rules().Count(), 1);
    }
};

QTEST_MAIN(TestPresetsMenu)
#include "TestPresetsMenu.moc"
