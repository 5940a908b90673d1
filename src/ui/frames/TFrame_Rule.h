#pragma once

#include "rules/TRule.h"

#include <QLineEdit>
#include <QWidget>

/// The configuration frame of one rule type: the controls that edit its settings. A frame
/// copies settings in and out and knows nothing of the dialog around it; what it needs from
/// there (the tag picker, the help window) it asks for through its signals.
class TFrame_Rule : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Shows the rule's fields in the controls. The rule is of the frame's own type.
    virtual void WriteToFrame(const TRule& rule) = 0;
    /// Copies the settings the controls show into the rule's fields.
    virtual void ReadFromFrame(TRule& rule) const = 0;

Q_SIGNALS:
    /// The meta tag button or Ctrl+Ins in `edit`: a picked tag goes into it.
    void metaTagRequested(QLineEdit* edit);
    /// A help button: `page` is a file name among the help pages.
    void helpRequested(const QString& page);
};

/// A frame for rules of type Rule: WriteToFrame and ReadFromFrame take that type.
template <class Rule>
class TFrame_RuleOf : public TFrame_Rule
{
public:
    using TFrame_Rule::TFrame_Rule;

    void WriteToFrame(const TRule& rule) final { write(static_cast<const Rule&>(rule)); }
    void ReadFromFrame(TRule& rule) const final { read(static_cast<Rule&>(rule)); }

protected:
    virtual void write(const Rule& rule) = 0;
    virtual void read(Rule& rule) const = 0;
};
