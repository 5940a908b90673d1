#include "ui/OwnRowDrag.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

void startOwnRowDrag(QWidget& source, const QString& kind)
{
    auto* drag = new QDrag(&source);
    auto* rows = new QMimeData;
    rows->setData(kind, {});
    drag->setMimeData(rows);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

bool isOwnRowDrag(const QDropEvent& event, const QWidget& source, const QString& kind)
{
    return event.source() == static_cast<const QObject*>(&source) && event.mimeData()->hasFormat(kind);
}
