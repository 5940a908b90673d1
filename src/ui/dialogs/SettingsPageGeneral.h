#pragma once

#include "ui/dialogs/SettingsPage.h"

/// "Общие": the main window's placement, the default preset and how folders are added.
class SettingsPageGeneral final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageGeneral(QWidget* parent = nullptr);
};
