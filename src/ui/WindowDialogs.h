#pragma once

#include <QObject>

#include <memory>

class TForm_About;
class TForm_AddRule;
class TForm_Analyze;
class TForm_Browse;
class TForm_HelpString;
class TForm_Main;
class TForm_Settings;

/// The dialogs the window's commands open, each made on first use and kept for the run,
/// so each keeps what the user left in it. A name to analyze (a double click on a row, the
/// files table's pop-up) opens the analyzer.
class WindowDialogs : public QObject
{
    Q_OBJECT

public:
    explicit WindowDialogs(TForm_Main& window);
    ~WindowDialogs() override;

    TForm_AddRule& RuleEditor();
    TForm_Browse& Browse();
    TForm_Settings& Settings();
    TForm_HelpString& Help();
    TForm_Analyze& Analyzer();
    TForm_About& About();

private:
    TForm_Main& m_window;
    TForm_AddRule* m_ruleEditor = nullptr;
    TForm_Browse* m_browse = nullptr;
    TForm_Settings* m_settings = nullptr;
    std::unique_ptr<TForm_HelpString> m_help;
    TForm_Analyze* m_analyzer = nullptr;
    TForm_About* m_about = nullptr;
};
