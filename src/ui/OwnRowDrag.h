#pragma once

#include <QString>

class QDropEvent;
class QWidget;

// Rows dragged within one list carry nothing but their kind: only the list they come
// from takes them, and it knows which rows they are (its selection).

void startOwnRowDrag(QWidget& source, const QString& kind);
bool isOwnRowDrag(const QDropEvent& event, const QWidget& source, const QString& kind);
