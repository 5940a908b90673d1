#include "ui/frames/TFrame_RuleReplace.h"

#include "ui/frames/MetaTagButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFrame_RuleReplace::TFrame_RuleReplace(QWidget* parent)
    : TFrame_RuleOf(parent), m_what(textEdit(u"Edit_ReplaceWhat"_s)), m_with(textEdit(u"Edit_ReplaceWith"_s)),
      m_options(this, u"Replace"_s)
{
    auto* whatLabel = named<QLabel>(u"Label_ReplaceWhat"_s, tr("Найти:"));
    whatLabel->setBuddy(m_what);
    auto* withLabel = named<QLabel>(u"Label_ReplaceWith"_s, tr("Заменить:"));
    withLabel->setBuddy(m_with);
    auto* metaTag = named<QToolButton>(u"SpeedButton_ReplaceWithMetaTag"_s);
    metaTag->setText(tr("Вставить мета тэг"));
    connectMetaTagButton(*this, *m_with, *metaTag);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(whatLabel, 0, 0);
    grid->addWidget(m_what, 0, 1);
    grid->addWidget(addSeparatorButton(u"SpeedButton_ReplaceAddSeparator"_s, {m_what, m_with}), 0, 2);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(m_with, 1, 1);
    grid->addWidget(metaTag, 1, 2);
    grid->setColumnStretch(1, 1);
    m_options.addTo(*grid, 2, 3);
}

void TFrame_RuleReplace::write(const TRuleReplace& rule)
{
    m_what->setText(rule.TextWhat);
    m_with->setText(rule.TextWith);
    m_options.write(rule);
}

void TFrame_RuleReplace::read(TRuleReplace& rule) const
{
    rule.TextWhat = m_what->text();
    rule.TextWith = m_with->text();
    m_options.read(rule);
}
