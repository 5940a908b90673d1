#include "ui/frames/TFrame_RuleStrip.h"

#include <QGridLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The fixed sets are shown, not edited: read-only, in the colour of a button face.
QLineEdit* fixedSet(const QString& objectName, QStringView set)
{
    auto* edit = named<QLineEdit>(objectName, set.toString());
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Button));
    edit->setPalette(palette);
    return edit;
}

} // namespace

TFrame_RuleStrip::TFrame_RuleStrip(QWidget* parent)
    : TFrame_RuleOf(parent), m_userDefinedText(textEdit(u"Edit_StripUserDefined"_s))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto addRow = [&](int row, QCheckBox* box, bool TRuleStrip::*field, QLineEdit* set) {
        grid->addWidget(m_checks.add(box, field), row, 0);
        grid->addWidget(set, row, 1);
        nameAfter(*set, *box);
    };
    addRow(0, named<QCheckBox>(u"CheckBox_StripDigits"_s, tr("Цифры:")), &TRuleStrip::CheckDigits,
           fixedSet(u"Edit_StripDigits"_s, TRuleStrip::DigitsSet));
    addRow(1, named<QCheckBox>(u"CheckBox_StripSymbols"_s, tr("Символы:")), &TRuleStrip::CheckSymbols,
           fixedSet(u"Edit_StripSymbols"_s, TRuleStrip::SymbolsSet));
    addRow(2, named<QCheckBox>(u"CheckBox_StripBrackets"_s, tr("Скобки:")), &TRuleStrip::CheckBrackets,
           fixedSet(u"Edit_StripBrackets"_s, TRuleStrip::BracketsSet));
    addRow(3, named<QCheckBox>(u"CheckBox_StripUserDefined"_s, tr("Указанное:")),
           &TRuleStrip::CheckUserDefined, m_userDefinedText);
    auto* skipExtension =
        m_checks.add(skipExtensionBox(u"CheckBox_StripSkipExtension"_s), &TRuleStrip::SkipExtension);
    skipExtension->setChecked(true);
    grid->addWidget(skipExtension, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
}

void TFrame_RuleStrip::write(const TRuleStrip& rule)
{
    m_checks.write(rule);
    m_userDefinedText->setText(rule.TextUserDefined);
}

void TFrame_RuleStrip::read(TRuleStrip& rule) const
{
    m_checks.read(rule);
    rule.TextUserDefined = m_userDefinedText->text();
}
