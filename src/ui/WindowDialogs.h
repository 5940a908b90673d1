#pragma once

#include <QObject>

#include <memory>

class TForm_About;
class TForm_AddRule;
class TForm_Analyze;
class TForm_Browse;
class TForm_HelpString;
class TForm_Settings;
class QWidget;
class RuleList;
struct TSettings;

/// The dialogs the window's commands open, each made on first use and kept for the run,
/// so each keeps what the user left in it. They are modal to the window, over its settings
/// and its rule list.
class WindowDialogs : public QObject
{
    Q_OBJECT

public:
    WindowDialogs(QWidget& window, TSettings& settings, RuleList& rules);
    ~WindowDialogs() override;

    TForm_AddRule& ruleEditor();
    TForm_Browse& browse();
    TForm_Settings& settings();
    TForm_HelpString& help();
    TForm_Analyze& analyzer();
    TForm_About& about();

Q_SIGNALS:
    /// The settings dialog says its changes are in.
    void settingsApplied();

private:
    QWidget& m_window;
    TSettings& m_settings;
    RuleList& m_rules;
    TForm_AddRule* m_ruleEditor = nullptr;
    TForm_Browse* m_browse = nullptr;
    TForm_Settings* m_settingsDialog = nullptr;
    std::unique_ptr<TForm_HelpString> m_help;
    TForm_Analyze* m_analyzer = nullptr;
    TForm_About* m_about = nullptr;
};
