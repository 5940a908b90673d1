#include "ui/CommandGuard.h"
#include "ui/Prompts.h"
#include "util/MorvaneError.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

class TestPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsReachTheScriptedAnswererWithTitleButtonsAndLineBreaks();
    void cancelledInputGivesNothing();
    void anErrorOfACommandBecomesOneErrorBox();
    void aChoiceShowsPlainTextAndUnfoldsItsDetails();
    void aScriptedChoiceOutOfRangeIsTheEscape();
};

namespace {

/// Runs `act` on the modal box once it is up.
void WhenShown(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        act(*box);
    });
}

QPushButton* ButtonOf(QWidget& box, const QString& caption)
{
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

} // namespace

void TestPrompts::aChoiceShowsPlainTextAndUnfoldsItsDetails()
{
    const QStringList captions{u"Разрешить"_s, u"Отключить скрипты"_s};
    const PromptDetails details{u"Показать скрипты"_s, u"begin\r  x;\rend."_s, u"Скрыть скрипты"_s};
    const QString listing = u"Правило 1: begin FileName := WideUpperCase(FileName); end."_s;
    bool detailsHidden = false, detailsShown = false, foldedAgain = false;
    QString shownText, shownDetails;
    WhenShown([&](QWidget& box) {
        auto* text = box.findChild<QLabel*>(u"Label_Text"_s);
        auto* memo = box.findChild<QPlainTextEdit*>(u"Memo_Details"_s);
        auto* code = box.findChild<QPlainTextEdit*>(u"Memo_Listing"_s);
        shownText = text->text();
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // The code is whole on its line, in a fixed font.
        QCOMPARE(code->toPlainText(), listing);
        QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(code->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
        detailsHidden = !memo->isVisible();
        ButtonOf(box, u"Показать скрипты"_s)->click();
        detailsShown = memo->isVisible();
        shownDetails = memo->toPlainText();
        ButtonOf(box, u"Скрыть скрипты"_s)->click();
        foldedAgain = !memo->isVisible() && ButtonOf(box, u"Показать скрипты"_s);
        ButtonOf(box, u"Разрешить"_s)->click();
    });
    QCOMPARE(
        Prompts::choose(nullptr, TMessageKind::Warning, u"<b>a</b>\rb"_s, captions, 1, 1, details, listing),
        0);
    QCOMPARE(shownText, u"<b>a</b>\nb"_s);
    QVERIFY(detailsHidden);
    QVERIFY(detailsShown);
    QVERIFY(foldedAgain);
    QCOMPARE(shownDetails, u"begin\n  x;\nend."_s);

    WhenShown([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(Prompts::choose(nullptr, TMessageKind::Warning, u"?"_s, captions, 0, 1), 1);
    WhenShown([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QCOMPARE(Prompts::choose(nullptr, TMessageKind::Warning, u"?"_s, captions, 0, 1), 0);
}

void TestPrompts::aScriptedChoiceOutOfRangeIsTheEscape()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    QCOMPARE(Prompts::choose(nullptr, TMessageKind::Warning, u"?"_s, {u"a"_s, u"b"_s}, 0, 1), 1);
    QCOMPARE(scripted.asked().front().captions, (QStringList{u"a"_s, u"b"_s}));
}

void TestPrompts::questionsReachTheScriptedAnswererWithTitleButtonsAndLineBreaks()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::NoToAll); });
    TAnswer answer = Prompts::ask(nullptr, TMessageKind::Confirmation, u"Заменить?\rДа"_s,
                                  TQuestionButtons::YesNoNoToAllYesToAll);
    QCOMPARE(answer, TAnswer::NoToAll);
    QCOMPARE(scripted.asked().size(), size_t(1));
    const PromptRequest& asked = scripted.asked().front();
    QCOMPARE(asked.title, u"Подтвердите"_s);
    QCOMPARE(asked.text, u"Заменить?\nДа"_s);
    QCOMPARE(asked.buttons.size(), size_t(4));
    QCOMPARE(Prompts::captionOf(asked.buttons[3]), u"Да для &всех"_s);
}

void TestPrompts::cancelledInputGivesNothing()
{
    ScriptedPrompts scripted([](const PromptRequest& request) {
        return PromptReply{request.value == u"a"_s ? PromptButton::Cancel : PromptButton::Ok, u"typed"_s, {}};
    });
    QVERIFY(!Prompts::input(nullptr, u"T"_s, u"P"_s, u"a"_s).has_value());
    QCOMPARE(Prompts::input(nullptr, u"T"_s, u"P"_s, u"b"_s, 3).value(), u"typ"_s);
}

void TestPrompts::anErrorOfACommandBecomesOneErrorBox()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    bool finished = runCommand(nullptr, [] { throw MorvaneError(u"Cannot open file \"x\"."_s); });
    QVERIFY(!finished);
    QCOMPARE(scripted.asked().size(), size_t(1));
    QCOMPARE(scripted.asked().front().title, u"Ошибка"_s);
    QCOMPARE(scripted.asked().front().text, u"Cannot open file \"x\"."_s);
    QVERIFY(runCommand(nullptr, [] {}));
}

QTEST_MAIN(TestPrompts)
#include "TestPrompts.moc"
