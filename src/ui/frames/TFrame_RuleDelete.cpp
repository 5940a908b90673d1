#include "ui/frames/TFrame_RuleDelete.h"

#include "ui/frames/SpinEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;
using Start = TRuleDelete::Start;
using End = TRuleDelete::End;

namespace {

constexpr int kMaxDelimiterLength = 260;

QLineEdit* delimiterEdit(const QString& objectName)
{
    auto* edit = named<QLineEdit>(objectName);
    edit->setMaxLength(kMaxDelimiterLength);
    return edit;
}

// The limit is on typing: a longer delimiter that was loaded is shown whole and kept.
void showDelimiter(QLineEdit& edit, const QString& delimiter)
{
    edit.setMaxLength(std::max(kMaxDelimiterLength, int(delimiter.size())));
    edit.setText(delimiter);
}

} // namespace

TFrame_RuleDelete::TFrame_RuleDelete(QWidget* parent)
    : TFrame_RuleOf(parent), m_from(this),
      m_fromPosition(named<SpinEdit>(u"SpinEdit_DeleteFromPosition"_s, 1, 260, 3)),
      m_fromDelimiter(delimiterEdit(u"Edit_DeleteFromDelimiter"_s)), m_until(this),
      m_untilCount(named<SpinEdit>(u"SpinEdit_DeleteUntilCount"_s, 1, 260, 3)),
      m_untilDelimiter(delimiterEdit(u"Edit_DeleteUntilDelimiter"_s)),
      m_rightToLeft(named<QCheckBox>(u"CheckBox_DeleteRightToLeft"_s, tr("справа-налево"))),
      m_skipExtension(skipExtensionBox(u"CheckBox_DeleteSkipExtension"_s))
{
    auto* fromBox = named<QGroupBox>(u"GroupBox_From"_s, tr(" Начиная с "));
    auto* fromGrid = new QGridLayout(fromBox);
    auto* fromPosition =
        m_from.add(named<QRadioButton>(u"RadioButton_DeleteFromPosition"_s, tr("позиция:")), Start::Position);
    auto* fromDelimiter = m_from.add(
        named<QRadioButton>(u"RadioButton_DeleteFromDelimiter"_s, tr("разделитель:")), Start::Delimiter);
    fromGrid->addWidget(fromPosition, 0, 0);
    fromGrid->addWidget(m_fromPosition, 0, 1, Qt::AlignLeft);
    fromGrid->addWidget(fromDelimiter, 1, 0);
    fromGrid->addWidget(m_fromDelimiter, 1, 1);
    fromGrid->setRowStretch(2, 1);
    fromPosition->setChecked(true);

    auto* untilBox = named<QGroupBox>(u"GroupBox_Until"_s, tr(" До "));
    auto* untilGrid = new QGridLayout(untilBox);
    auto* untilCount =
        m_until.add(named<QRadioButton>(u"RadioButton_DeleteUntilCount"_s, tr("кол-во:")), End::Count);
    auto* untilDelimiter = m_until.add(
        named<QRadioButton>(u"RadioButton_DeleteUntilDelimiter"_s, tr("разделитель:")), End::Delimiter);
    auto* untilEnd =
        m_until.add(named<QRadioButton>(u"RadioButton_DeleteUntilEnd"_s, tr("до конца")), End::TheEnd);
    untilGrid->addWidget(untilCount, 0, 0);
    untilGrid->addWidget(m_untilCount, 0, 1, Qt::AlignLeft);
    untilGrid->addWidget(untilDelimiter, 1, 0);
    untilGrid->addWidget(m_untilDelimiter, 1, 1);
    untilGrid->addWidget(untilEnd, 2, 0, 1, 2);
    untilCount->setChecked(true);
    m_skipExtension->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fromBox, 0, 0);
    grid->addWidget(untilBox, 0, 1);
    grid->addWidget(m_rightToLeft, 1, 0, 1, 2);
    grid->addWidget(m_skipExtension, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

void TFrame_RuleDelete::write(const TRuleDelete& rule)
{
    m_from.check(rule.From);
    m_until.check(rule.Until);
    m_fromPosition->setValue(rule.FromPosition);
    showDelimiter(*m_fromDelimiter, rule.FromDelimiter);
    m_untilCount->setValue(rule.UntilCount);
    showDelimiter(*m_untilDelimiter, rule.UntilDelimiter);
    m_rightToLeft->setChecked(rule.RightToLeft);
    m_skipExtension->setChecked(rule.SkipExtension);
}

void TFrame_RuleDelete::read(TRuleDelete& rule) const
{
    rule.From = m_from.checked(Start::None);
    rule.Until = m_until.checked(End::None);
    rule.FromPosition = m_fromPosition->numberOr(1);
    rule.FromDelimiter = m_fromDelimiter->text();
    rule.UntilCount = m_untilCount->numberOr(1);
    rule.UntilDelimiter = m_untilDelimiter->text();
    rule.RightToLeft = m_rightToLeft->isChecked();
    rule.SkipExtension = m_skipExtension->isChecked();
}
