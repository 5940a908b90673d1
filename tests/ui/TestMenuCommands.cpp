#include "support/WindowTesting.h"

#include "ui/MenuCommands.h"
#include "util/MorvaneError.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

/// The one builder every menu of the window is made by.
class TestMenuCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsBecomeActionsWithSubmenusAndStatesAskedAtOpening()
    {
        QWidget window;
        QObject owner;
        QMenu menu;
        bool selected = false;
        int ran = 0;
        QAction* kept = nullptr;
        CommandPlace{window, owner}.build(
            menu,
            {
                {.name = u"MenuItem_One"_s,
                 .caption = u"Один"_s,
                 .keys = {QKeySequence(Qt::Key_F2)},
                 .tip = u"Подсказка"_s,
                 .enabledWhen = [&] { return selected; },
                 .run = [&] { ++ran; },
                 .keep = &kept},
                menuSeparator(),
                {.name = u"MenuItem_Sub"_s,
                 .caption = u"Подменю"_s,
                 .enabledWhen = [&] { return selected; },
                 .items = {{.name = u"MenuItem_Inner"_s, .caption = u"Внутри"_s, .run = [&] { ran += 10; }}}},
            });

        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(kept, actions[0]);
        QCOMPARE(kept->objectName(), u"MenuItem_One"_s);
        QCOMPARE(kept->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(kept->statusTip(), u"Подсказка"_s);
        QCOMPARE(kept->parent(), &owner);
        QVERIFY(actions[1]->isSeparator());
        QMenu* submenu = actions[2]->menu();
        QVERIFY(submenu);
        QCOMPARE(submenu->objectName(), u"MenuItem_Sub"_s);

        Q_EMIT menu.aboutToShow();
        QVERIFY(!kept->isEnabled());
        QVERIFY(!actions[2]->isEnabled());
        Q_EMIT menu.aboutToHide(); // closed, the keys reach the commands again
        QVERIFY(kept->isEnabled());
        selected = true;
        Q_EMIT menu.aboutToShow();
        QVERIFY(kept->isEnabled());

        kept->trigger();
        submenu->actions().front()->trigger();
        QCOMPARE(ran, 11);
    }

    void anErrorOfACommandBecomesTheErrorBox()
    {
        QWidget window;
        QMenu menu;
        QAction* kept = nullptr;
        CommandPlace{window, window}.build(menu, {{.name = u"MenuItem_Fails"_s,
                                                   .caption = u"Сбой"_s,
                                                   .run = [] { throw MorvaneError(u"сломалось"_s); },
                                                   .keep = &kept}});
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        kept->trigger();
        QCOMPARE(answers.asked().size(), size_t(1));
        QCOMPARE(answers.asked().front().messageKind, TMessageKind::Error);
        QVERIFY(answers.asked().front().text.contains(u"сломалось"_s));
    }

    void aUsersTextShowsItsAmpersands()
    {
        QCOMPARE(menuCaptionOf(u"Rock & Roll && more"_s), u"Rock && Roll &&&& more"_s);
    }
};

QTEST_MAIN(TestMenuCommands)
#include "TestMenuCommands.moc"
