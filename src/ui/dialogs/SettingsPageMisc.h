#pragma once

#include "ui/dialogs/SettingsPage.h"

class QCheckBox;
class QLineEdit;

/// "Разное": always on top, the desktop integration switches and the two hint texts.
class SettingsPageMisc final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageMisc(QWidget* parent = nullptr);

    /// The settings, and the switches as the desktop has them now.
    void loadControls(const TSettings& settings) override;
    void storeControls(TSettings& settings) const override;
    /// Registers or removes each integration as its box says, whatever it was before.
    /// Raises "Failed to create key ..." when a file cannot be written.
    void applyShellIntegration() const;

private:
    QCheckBox* m_presetExtension;
    QCheckBox* m_folderMenu;
    QCheckBox* m_filesMenu;
    QLineEdit* m_dragFilesText;
    QLineEdit* m_addRulesText;
};
