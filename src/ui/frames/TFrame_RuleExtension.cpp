#include "ui/frames/TFrame_RuleExtension.h"

#include "ui/frames/FrameParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrame_RuleExtension::TFrame_RuleExtension(QWidget* parent)
    : TFrame_RuleOf(parent), m_extension(textEdit(u"Edit_Extension"_s)),
      m_append(named<QCheckBox>(u"CheckBox_ExtensionAppend"_s, tr("добавить к исходному имени")))
{
    auto* label = named<QLabel>(u"Label_ExtensionLabel"_s, tr("Новое расширение (без точки):"));
    label->setBuddy(m_extension);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(label);
    column->addWidget(m_extension);
    column->addWidget(m_append);
    column->addStretch();
}

void TFrame_RuleExtension::write(const TRuleExtension& rule)
{
    m_extension->setText(rule.Extension);
    m_append->setChecked(rule.Append);
}

void TFrame_RuleExtension::read(TRuleExtension& rule) const
{
    rule.Extension = m_extension->text();
    rule.Append = m_append->isChecked();
}
