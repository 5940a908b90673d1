#include "ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

// The application's override cursors are a stack, which is the nesting counter itself.
void BeginWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void EndWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
