#include "DialogTesting.h"

#include <QTest>
#include <QWindow>

namespace {

struct KeysSeen : QObject
{
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::KeyPress;
        return false;
    }
};

} // namespace

void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool TakesKeys(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    KeysSeen seen;
    QWidget* receiver = window.focusWidget() ? window.focusWidget() : &window;
    receiver->installEventFilter(&seen);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    receiver->removeEventFilter(&seen);
    return seen.count > 0;
}
