#include "ui/frames/TFrame_RuleRemove.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TFrame_RuleRemove::TFrame_RuleRemove(QWidget* parent)
    : TFrame_RuleOf(parent), m_text(textEdit(u"Edit_Remove"_s)), m_options(this, u"Remove"_s)
{
    auto* what = named<QLabel>(u"Label_RemoveWhat"_s, tr("Что:"));
    what->setBuddy(m_text);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(what, 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(addSeparatorButton(u"SpeedButton_RemoveAddSeparator"_s, {m_text}), 0, 2);
    grid->setColumnStretch(1, 1);
    m_options.addTo(*grid, 1, 3);
}

void TFrame_RuleRemove::write(const TRuleRemove& rule)
{
    m_text->setText(rule.Text);
    m_options.write(rule);
}

void TFrame_RuleRemove::read(TRuleRemove& rule) const
{
    rule.Text = m_text->text();
    m_options.read(rule);
}
