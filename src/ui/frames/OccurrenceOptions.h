#pragma once

#include "rules/TextOccurrences.h"
#include "ui/frames/FrameParts.h"

#include <QCheckBox>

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

    /// The rule's occurrences and its two options (Remove and Replace name them alike).
    template <class Rule>
    void write(const Rule& rule)
    {
        m_which.check(rule.Which);
        m_skipExtension->setChecked(rule.SkipExtension);
        m_caseSensitive->setChecked(rule.CaseSensitive);
    }
    template <class Rule>
    void read(Rule& rule) const
    {
        rule.Which = m_which.checked(TOccurrences::None);
        rule.SkipExtension = m_skipExtension->isChecked();
        rule.CaseSensitive = m_caseSensitive->isChecked();
    }

private:
    RadioChoice<TOccurrences> m_which;
    QWidget* m_label;
    QWidget* m_radios;
    QCheckBox* m_skipExtension;
    QCheckBox* m_caseSensitive;
};

/// The "+" button that adds the item separator to the ends of the edits and puts the caret
/// at the end of the first one.
QWidget* addSeparatorButton(const QString& objectName, std::initializer_list<QLineEdit*> edits);
