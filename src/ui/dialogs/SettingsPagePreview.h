#pragma once

#include "ui/dialogs/SettingsPage.h"

/// "Предпросмотр": what runs after changes, and the costly preview options.
class SettingsPagePreview final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPagePreview(QWidget* parent = nullptr);
};
