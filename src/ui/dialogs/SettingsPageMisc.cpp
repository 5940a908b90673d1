#include "ui/dialogs/SettingsPageMisc.h"

#include "app/ShellIntegration.h"
#include "ui/HintTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QCheckBox* addSwitch(QVBoxLayout& layout, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(u"CheckBox_"_s + name);
    layout.addWidget(box);
    return box;
}

QLineEdit* addTextEdit(QVBoxLayout& layout, const QString& name, const QString& caption)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(u"Edit_"_s + name);
    auto* label = new QLabel(caption);
    label->setObjectName(u"Label_"_s + name);
    label->setBuddy(edit);
    label->setWordWrap(true);
    layout.addWidget(label);
    layout.addWidget(edit);
    return edit;
}
} // namespace

SettingsPageMisc::SettingsPageMisc(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_Misc"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"AlwaysOnTop"_s, tr("Всегда наверху"), &TSettings::AlwaysOnTop);
    m_presetExtension = addSwitch(*layout, u"RegisterPresetExtension"_s,
                                  tr("Связать с программой расширение набора правил *.mvp"));
    m_folderMenu = addSwitch(*layout, u"AddToFolderContextMenu"_s, tr("Добавить в контекстное меню папок "));
    m_filesMenu = addSwitch(*layout, u"AddToFilesContextMenu"_s,
                            tr("Добавить в контекстное меню файлов (не рекомендую)"));
    addSeparator(*layout);
    m_dragFilesText =
        addTextEdit(*layout, u"DragFilesText"_s, tr("Изменить надпись \"Перетащите сюда свои файлы\":"));
    m_addRulesText =
        addTextEdit(*layout, u"AddRulesText"_s, tr("Изменить надпись \"Нажмите, чтобы добавить правило\":"));
    layout->addStretch();
}

void SettingsPageMisc::loadControls(const TSettings& settings)
{
    SettingsPage::loadControls(settings);
    m_presetExtension->setChecked(IsPresetAssociationRegistered());
    m_folderMenu->setChecked(IsContextMenuRegistered(ContextMenuClass::Folders));
    m_filesMenu->setChecked(IsContextMenuRegistered(ContextMenuClass::AllFiles));
    m_dragFilesText->setText(HintTexts::dragFilesShown(settings.DragFilesText));
    m_addRulesText->setText(HintTexts::addRulesShown(settings.AddRulesText));
    m_dragFilesText->setCursorPosition(0);
    m_addRulesText->setCursorPosition(0);
}

void SettingsPageMisc::storeControls(TSettings& settings) const
{
    SettingsPage::storeControls(settings);
    // As typed: they are trimmed where they are shown.
    settings.DragFilesText = HintTexts::dragFilesStored(m_dragFilesText->text());
    settings.AddRulesText = HintTexts::addRulesStored(m_addRulesText->text());
}

void SettingsPageMisc::applyShellIntegration() const
{
    RegisterPresetAssociation(m_presetExtension->isChecked());
    RegisterContextMenu(ContextMenuClass::Folders, m_folderMenu->isChecked());
    RegisterContextMenu(ContextMenuClass::AllFiles, m_filesMenu->isChecked());
}
