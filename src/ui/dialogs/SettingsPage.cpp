#include "ui/dialogs/SettingsPage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

void SettingsPage::loadControls(const TSettings& settings)
{
    for (const Binding& binding : m_bindings)
        binding.box->setChecked(settings.*binding.setting);
}

void SettingsPage::storeControls(TSettings& settings) const
{
    for (const Binding& binding : m_bindings)
        settings.*binding.setting = binding.box->isChecked();
}

QCheckBox* SettingsPage::addSettingBox(QBoxLayout& layout, const QString& name, const QString& caption,
                                       bool TSettings::*setting)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(u"CheckBox_"_s + name);
    layout.addWidget(box);
    m_bindings.push_back({box, setting});
    return box;
}

QLabel* SettingsPage::addNote(QBoxLayout& layout, const QString& text)
{
    auto* note = new QLabel(text);
    note->setWordWrap(true);
    layout.addWidget(note);
    return note;
}

void SettingsPage::addSeparator(QBoxLayout& layout)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout.addWidget(line);
}
