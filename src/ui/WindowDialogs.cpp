#include "ui/WindowDialogs.h"

#include "app/Translations.h"
#include "ui/dialogs/TForm_About.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_Settings.h"

WindowDialogs::WindowDialogs(QWidget& window, TSettings& settings, RuleList& rules)
    : QObject(&window), m_window(window), m_settings(settings), m_rules(rules)
{
}

TForm_HelpString& WindowDialogs::help()
{
    if (!m_help) {
        // A window of its own, so that the dialogs that open it, modal to the main window,
        // do not block it; it closes with the main window.
        m_help = std::make_unique<TForm_HelpString>(InstalledLanguageHelpFolder());
        m_help->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_help;
}

WindowDialogs::~WindowDialogs() = default;

TForm_AddRule& WindowDialogs::ruleEditor()
{
    if (!m_ruleEditor)
        m_ruleEditor = new TForm_AddRule(m_settings, &m_window, &help());
    return *m_ruleEditor;
}

TForm_Browse& WindowDialogs::browse()
{
    if (!m_browse)
        m_browse = new TForm_Browse(m_settings, &m_window);
    return *m_browse;
}

TForm_Settings& WindowDialogs::settings()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new TForm_Settings(m_settings, &m_window, &help());
        connect(m_settingsDialog, &TForm_Settings::settingsApplied, this, &WindowDialogs::settingsApplied);
    }
    return *m_settingsDialog;
}

TForm_Analyze& WindowDialogs::analyzer()
{
    if (!m_analyzer)
        m_analyzer = new TForm_Analyze(m_rules, &m_window);
    return *m_analyzer;
}

TForm_About& WindowDialogs::about()
{
    if (!m_about)
        m_about = new TForm_About(&m_window);
    return *m_about;
}
