#include "ui/HintLabel.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace {

QString trimmedBelow33(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() < 33)
        ++first;
    while (last > first && text[last - 1].unicode() < 33)
        --last;
    return text.sliced(first, last - first);
}

} // namespace

HintLabel::HintLabel(QAbstractScrollArea& list, int belowCentre, QWidget* parent)
    : QLabel(parent), m_list(list), m_belowCentre(belowCentre)
{
    setParent(list.viewport());
    setAlignment(Qt::AlignCenter);
    // Drawn straight on the list in the palette's link colour, which each palette keeps
    // readable on its lists, light or dark.
    setAutoFillBackground(false);
    setForegroundRole(QPalette::Link);
    QFont larger = font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    setFont(larger);
    setContentsMargins(6, 2, 6, 2);
}

void HintLabel::place(const QString& text, HintText take, ListState list)
{
    if (take == HintText::Set)
        QLabel::setText(trimmedBelow33(text));
    if (!isVisibleTo(m_list.viewport()) && list == ListState::Filled)
        return;
    setVisible(!QLabel::text().isEmpty());
    if (isHidden())
        return;
    adjustSize();
    const QWidget* area = m_list.viewport();
    move(area->width() / 2 - width() / 2, area->height() / 2 - height() / 2 + m_belowCentre);
    raise();
    update();
}

void HintLabel::setVisible(bool visible)
{
    QLabel::setVisible(visible);
    m_list.setAccessibleDescription(visible ? text() : QString());
}

void HintLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}
