#include "ui/frames/SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(int minimum, int maximum, int maxLength, QWidget* parent)
    : QSpinBox(parent), m_maxLength(maxLength)
{
    setRange(minimum, maximum);
    setValue(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(true);
}

QValidator::State SpinEdit::validate(QString& text, int& pos) const
{
    Q_UNUSED(pos);
    const QString digits = text.startsWith(u'-') && minimum() < 0 ? text.mid(1) : text;
    if (digits.isEmpty())
        return QValidator::Intermediate;
    if (text.size() > m_maxLength
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QValidator::Invalid;
    const int number = text.toInt();
    return number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const
{
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    if (isNumber)
        text = QString::number(std::clamp<qlonglong>(number, minimum(), maximum()));
}

int SpinEdit::numberOr(int notANumber) const
{
    bool isNumber = false;
    const qlonglong number = lineEdit()->text().toLongLong(&isNumber);
    if (!isNumber)
        return notANumber;
    return int(std::clamp<qlonglong>(number, minimum(), maximum()));
}
