#include "../support/WindowTesting.h"

#include "rules/RuleList.h"
#include "rules/TRuleInsert.h"
#include "ui/rules/RulesListView.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

class TestRulesCommands : public QObject
{
    Q_OBJECT

    static void confirmTheEditor()
    {
        QTimer::singleShot(0, [] {
            if (QWidget* editor = QApplication::activeModalWidget())
                if (auto* add = editor->findChild<QPushButton*>(u"BitBtn_Add"_s))
                    add->click();
        });
    }

    // One disabled rule, selected, whose editor confirms as soon as it opens.
    static RuleList& selectDisabledRule(WindowUnderTest& t, TRuleInsert& rule)
    {
        rule.Text = u"x"_s;
        RuleList& rules = t.window->rules();
        rules.AddRuleItem(&rule);
        rules.SetRuleEnabled(0, false);
        t.window->rulesView().selectRule(0);
        confirmTheEditor();
        return rules;
    }

private Q_SLOTS:
    void aDisabledRuleIsEnabledAfterEditing()
    {
        WindowUnderTest t;
        TRuleInsert rule;
        RuleList& rules = selectDisabledRule(t, rule);
        WindowUnderTest::press(t.window->rulesView(), Qt::Key_Return);
        QCOMPARE(rules.Count(), 1);
        QVERIFY(rules.Item(0).Enabled);
        QCOMPARE(t.window->rulesView().selectedRule(), 0);
    }

    void enterOnTheKeypadEditsTheRuleAsWell()
    {
        WindowUnderTest t;
        TRuleInsert rule;
        RuleList& rules = selectDisabledRule(t, rule);
        WindowUnderTest::press(t.window->rulesView(), Qt::KeypadModifier | Qt::Key_Enter);
        QVERIFY(rules.Item(0).Enabled);
        QCOMPARE(t.action(u"MenuItem_EditRule"_s).shortcut().toString(QKeySequence::NativeText), u"Enter"_s);
    }

    void theToolButtonsRunTheCommands()
    {
        WindowUnderTest t;
        RuleList& rules = t.window->rules();
        for (const QString& text : {u"a"_s, u"b"_s, u"c"_s}) {
            TRuleInsert rule;
            rule.Text = text;
            rules.AddRuleItem(&rule);
        }
        RulesListView& view = t.window->rulesView();
        const auto click = [&](const QString& name) {
            auto* button = t.window->findChild<QToolButton*>(name);
            QVERIFY2(button && button->defaultAction(), qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        };
        view.selectRule(2);
        click(u"SpeedButton_OrderUp"_s);
        QCOMPARE(view.selectedRule(), 1);
        QVERIFY(rules.Item(1).Statement.contains(u'c'));
        click(u"SpeedButton_OrderDown"_s);
        QCOMPARE(view.selectedRule(), 2);
        click(u"SpeedButton_RemoveRule"_s);
        QCOMPARE(rules.Count(), 2);
        confirmTheEditor();
        click(u"SpeedButton_AddRule"_s);
        QCOMPARE(rules.Count(), 3);
        auto* add = t.window->findChild<QToolButton*>(u"SpeedButton_AddRule"_s);
        QCOMPARE(add->toolTip(), u"Добавить новое правило (Ins)"_s);
    }

    void duplicateMoveAndClearByTheirKeys()
    {
        WindowUnderTest t;
        RuleList& rules = t.window->rules();
        for (const QString& text : {u"a"_s, u"b"_s}) {
            TRuleInsert rule;
            rule.Text = text;
            rules.AddRuleItem(&rule);
        }
        RulesListView& view = t.window->rulesView();
        view.selectRule(1);
        WindowUnderTest::press(view, Qt::SHIFT | Qt::Key_Insert);
        QCOMPARE(rules.Count(), 3);
        QCOMPARE(rules.Item(2).Config, rules.Item(1).Config);
        view.selectRule(2);
        WindowUnderTest::press(view, Qt::CTRL | Qt::Key_Up);
        WindowUnderTest::press(view, Qt::CTRL | Qt::Key_Up);
        QCOMPARE(view.selectedRule(), 0);
        QVERIFY(rules.Item(0).Statement.contains(u'b'));
        WindowUnderTest::press(view, Qt::CTRL | Qt::Key_Up); // at the top: nothing
        QCOMPARE(view.selectedRule(), 0);
        WindowUnderTest::press(view, Qt::SHIFT | Qt::Key_Delete);
        QCOMPARE(rules.Count(), 0);
    }
};

QTEST_MAIN(TestRulesCommands)
#include "TestRulesCommands.moc"
