#pragma once

#include "ui/dialogs/SettingsPage.h"

/// "Переименование": what happens after a rename, and overwriting.
class SettingsPageRename final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageRename(QWidget* parent = nullptr);
};
