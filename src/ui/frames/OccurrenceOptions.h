#pragma once

#include "rules/TextOccurrences.h"
#include "ui/frames/FrameParts.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QWidget;

/// The choice of occurrences and the two options that the Remove and Replace frames share.
class OccurrenceOptions
{
public:
    /// `rule` names the controls: "Remove" gives RadioButton_RemoveAll and so on.
    OccurrenceOptions(QWidget* frame, const QString& rule);

    /// Puts the controls into the frame's grid from `row` on, across `columns` columns.
    void addTo(QGridLayout& grid, int row, int columns);

    void write(TOccurrences which, bool skipExtension, bool caseSensitive);
    void read(TOccurrences& which, bool& skipExtension, bool& caseSensitive) const;

private:
    RadioChoice<TOccurrences> m_which;
    QWidget* m_label;
    QWidget* m_radios;
    QCheckBox* m_skipExtension;
    QCheckBox* m_caseSensitive;
};

/// The "+" button that adds the item separator to the ends of the edits and puts the caret
/// at the end of the first one.
QWidget* AddSeparatorButton(const QString& objectName, std::initializer_list<QLineEdit*> edits);
