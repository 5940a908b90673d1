#pragma once

#include "ui/dialogs/SettingsPage.h"
#include "util/DateTime.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

/// "Мета тэги": tag support, the date-time pattern of the date tags and the camera clock
/// shift, each with a live example.
class SettingsPageMetaTags final : public SettingsPage
{
    Q_OBJECT

public:
    explicit SettingsPageMetaTags(QWidget* parent = nullptr);

    void loadControls(const TSettings& settings) override;
    /// An invalid pattern is dropped without a word: the example showed it.
    void storeControls(TSettings& settings) const override;

    /// A pattern is usable when what it makes of the present moment is a valid file name.
    static bool isValidDateTimePattern(const QString& pattern);
    static QString invalidFormatText();
    /// The moment the examples show; the present by default.
    void setClock(Clock clock) { m_clock = clock; }

Q_SIGNALS:
    void helpRequested();

private:
    void refreshExample();
    qint64 shiftMinutes() const;

    QLineEdit* m_pattern;
    QLineEdit* m_example;
    QSpinBox* m_shiftDays;
    QSpinBox* m_shiftHours;
    QSpinBox* m_shiftMinutes;
    QLabel* m_shiftExample;
    Clock m_clock = Now;
};
