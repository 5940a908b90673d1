#include "ui/WaitCursor.h"

#include <QGuiApplication>

// The application's override cursors are a stack, which is the nesting counter itself.
void BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
