#pragma once

#include <QLabel>

class QAbstractScrollArea;

/// Whether a hint takes the text given or keeps its own.
enum class HintText { Set, Keep };
/// Whether the list under a hint has items.
enum class ListState { Empty, Filled };

/// A hint that floats centred over an empty list ("drag your files here"); a click on it
/// is a command of its own.
class HintLabel : public QLabel
{
    Q_OBJECT

public:
    /// The label lives over the list's client area; `belowCentre` moves it down from the centre.
    HintLabel(QAbstractScrollArea& list, int belowCentre, QWidget* parent = nullptr);

    /// With HintText::Set the caption becomes the text without leading and trailing
    /// characters below code 33. Then, while the label is visible or the list is empty, it
    /// shows exactly when its caption is not empty, centred.
    void place(const QString& text, HintText take, ListState list);
    /// A screen reader does not see into the list's client area: while the hint shows, it is
    /// the list's description.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAbstractScrollArea& m_list;
    int m_belowCentre;
};
