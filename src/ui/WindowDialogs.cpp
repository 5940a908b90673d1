#include "ui/WindowDialogs.h"

#include "app/Translations.h"
#include "ui/TForm_Main.h"
#include "ui/dialogs/TForm_About.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_Settings.h"

WindowDialogs::WindowDialogs(TForm_Main& window) : QObject(&window), m_window(window)
{
    connect(&window, &TForm_Main::AnalyzeNameRequested, this,
            [this](const QString& name) { Analyzer().ShowAnalyzer(name); });
}

TForm_HelpString& WindowDialogs::Help()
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

TForm_AddRule& WindowDialogs::RuleEditor()
{
    if (!m_ruleEditor)
        m_ruleEditor = new TForm_AddRule(m_window.Settings(), &m_window, &Help());
    return *m_ruleEditor;
}

TForm_Browse& WindowDialogs::Browse()
{
    if (!m_browse)
        m_browse = new TForm_Browse(m_window.Settings(), &m_window);
    return *m_browse;
}

TForm_Settings& WindowDialogs::Settings()
{
    if (!m_settings) {
        m_settings = new TForm_Settings(m_window.Settings(), &m_window, &Help());
        connect(m_settings, &TForm_Settings::SettingsApplied, &m_window, &TForm_Main::SettingsApplied);
    }
    return *m_settings;
}

TForm_Analyze& WindowDialogs::Analyzer()
{
    if (!m_analyzer)
        m_analyzer = new TForm_Analyze(m_window.Rules(), &m_window);
    return *m_analyzer;
}

TForm_About& WindowDialogs::About()
{
    if (!m_about)
        m_about = new TForm_About(&m_window);
    return *m_about;
}
