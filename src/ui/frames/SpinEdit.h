#pragma once

#include <QSpinBox>

/// A number field of a rule frame. It takes any number of at most `maxLength` characters
/// (a minus sign counts) while it is typed and brings a number outside its range to the nearest limit when it
/// is left or Enter is pressed, so 999 in a 1..260 field is taken as 260. Enter then reaches the dialog,
/// whose default button accepts the rule.
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    /// Every number field of the frames starts at 1.
    SpinEdit(int minimum, int maximum, int maxLength, QWidget* parent = nullptr);

    /// The number the field shows, brought into range; `notANumber` when it shows none.
    int numberOr(int notANumber) const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    int m_maxLength;
};
