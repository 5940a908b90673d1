#include "ui/CommandGuard.h"
#include "ui/Prompts.h"
#include "util/MorvaneError.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsReachTheScriptedAnswererWithTitleButtonsAndLineBreaks();
    void cancelledInputGivesNothing();
    void anErrorOfACommandBecomesOneErrorBox();
};

void TestPrompts::questionsReachTheScriptedAnswererWithTitleButtonsAndLineBreaks()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return Press(TPromptButton::NoToAll); });
    TAnswer answer = Prompts::Ask(nullptr, TMessageKind::Confirmation, u"Заменить?\rДа"_s,
                                  TQuestionButtons::YesNoNoToAllYesToAll);
    QCOMPARE(answer, TAnswer::NoToAll);
    QCOMPARE(scripted.Asked().size(), size_t(1));
    const PromptRequest& asked = scripted.Asked().front();
    QCOMPARE(asked.title, u"Подтвердите"_s);
    QCOMPARE(asked.text, u"Заменить?\nДа"_s);
    QCOMPARE(asked.buttons.size(), size_t(4));
    QCOMPARE(Prompts::CaptionOf(asked.buttons[3]), u"Да для &всех"_s);
}

void TestPrompts::cancelledInputGivesNothing()
{
    ScriptedPrompts scripted([](const PromptRequest& request) {
        return PromptReply{request.value == u"a"_s ? TPromptButton::Cancel : TPromptButton::Ok,
                           u"typed"_s, {}};
    });
    QVERIFY(!Prompts::Input(nullptr, u"T"_s, u"P"_s, u"a"_s).has_value());
    QCOMPARE(Prompts::Input(nullptr, u"T"_s, u"P"_s, u"b"_s, 3).value(), u"typ"_s);
}

void TestPrompts::anErrorOfACommandBecomesOneErrorBox()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return Press(TPromptButton::Ok); });
    bool finished = RunCommand(nullptr, [] { throw MorvaneError(u"Cannot open file \"x\"."_s); });
    QVERIFY(!finished);
    QCOMPARE(scripted.Asked().size(), size_t(1));
    QCOMPARE(scripted.Asked().front().title, u"Ошибка"_s);
    QCOMPARE(scripted.Asked().front().text, u"Cannot open file \"x\"."_s);
    QVERIFY(RunCommand(nullptr, [] {}));
}

QTEST_MAIN(TestPrompts)
#include "TestPrompts.moc"
