#pragma once

#include "app/Settings.h"
#include "util/DateTime.h"

#include <QDialog>

#include <optional>

class QTabWidget;
class SettingsPage;
class SettingsPageMetaTags;
class SettingsPageMisc;
class TForm_HelpString;

/// The pages of the settings dialog, in the order of its tabs.
enum class SettingsTab { General, Preview, Rename, MetaTags, Misc };

/// The settings dialog: shows the settings and the desktop integration each time it opens,
/// and changes them only on "Сохранить".
class TForm_Settings : public QDialog
{
    Q_OBJECT

public:
    /// `help` shows the date pattern page; `mainWindow` is the window it centres over.
    TForm_Settings(TSettings& settings, QWidget* mainWindow, TForm_HelpString* help = nullptr);

    /// Modal; on the page given, or on the one shown last. Accepted when the user saved.
    int showOnPage(std::optional<SettingsTab> page = std::nullopt);
    void selectPage(SettingsTab page);
    SettingsTab currentPage() const;
    /// The moment the date examples show; the present by default.
    void setClock(Clock clock);

Q_SIGNALS:
    /// The settings were stored: the main window re-applies its hints and always-on-top.
    void settingsApplied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();
    void fitToLargestPage();

    TSettings& m_settings;
    QWidget* m_mainWindow;
    QTabWidget* m_pages;
    std::vector<SettingsPage*> m_pageList;
    SettingsPageMetaTags* m_metaTags;
    SettingsPageMisc* m_misc;
};
