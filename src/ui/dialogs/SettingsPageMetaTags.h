#pragma once

#include "ui/dialogs/SettingsPage.h"

class QLineEdit;
class QToolButton;

/// "Мета тэги": tag support and the date-time pattern of the date tags, with a live example.
class SettingsPageMetaTags final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageMetaTags(QWidget* parent = nullptr);

    void LoadControls(const TSettings& settings) override;
    /// An invalid pattern is dropped without a word: the example showed it.
    void StoreControls(TSettings& settings) const override;

    /// A pattern is usable when what it makes of the present moment is a valid file name.
    static bool IsValidDateTimePattern(const QString& pattern);
    static QString InvalidFormatText();

Q_SIGNALS:
    void HelpRequested();

private:
    void refreshExample();

    QLineEdit* m_pattern;
    QLineEdit* m_example;
};
