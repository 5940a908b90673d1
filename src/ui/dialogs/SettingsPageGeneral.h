#pragma once

#include "ui/dialogs/SettingsPage.h"

class QComboBox;

/// "Общие": the main window's placement, the default preset, how folders
/// are added and the interface language.
class SettingsPageGeneral final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageGeneral(QWidget* parent = nullptr);

    void loadControls(const TSettings& settings) override;
    void storeControls(TSettings& settings) const override;

private:
    QComboBox* m_language;
};
