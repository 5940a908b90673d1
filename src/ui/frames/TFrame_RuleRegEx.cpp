#include "ui/frames/TFrame_RuleRegEx.h"

#include "ui/frames/HelpButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrame_RuleRegEx::TFrame_RuleRegEx(QWidget* parent)
    : TFrame_RuleOf(parent), m_expression(textEdit(u"Edit_Expression"_s)),
      m_replace(textEdit(u"Edit_Replace"_s))
{
    auto* expressionLabel = named<QLabel>(u"Label4"_s, tr("Выражение:"));
    expressionLabel->setBuddy(m_expression);
    auto* replaceLabel = named<QLabel>(u"Label5"_s, tr("Заменить:"));
    replaceLabel->setBuddy(m_replace);
    auto* skipExtension =
        m_checks.add(skipExtensionBox(u"CheckBox_SkipExtension"_s), &TRuleRegEx::SkipExtension);
    skipExtension->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(expressionLabel, 0, 0);
    grid->addWidget(m_expression, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(m_replace, 1, 1);
    grid->addWidget(m_checks.add(named<QCheckBox>(u"CheckBox_CaseSensitive"_s, tr("учитывать регистр")),
                                 &TRuleRegEx::CaseSensitive),
                    2, 1);
    grid->addWidget(skipExtension, 3, 1);
    grid->addWidget(helpButton(*this, u"RegEx.html"_s), 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
}

void TFrame_RuleRegEx::write(const TRuleRegEx& rule)
{
    m_expression->setText(rule.Expression);
    m_replace->setText(rule.Replace);
    m_checks.write(rule);
}

void TFrame_RuleRegEx::read(TRuleRegEx& rule) const
{
    rule.Expression = m_expression->text();
    rule.Replace = m_replace->text();
    m_checks.read(rule);
}
