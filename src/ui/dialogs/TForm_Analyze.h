#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QStatusBar;
class RuleList;
class WindowHost;

/// The string analyzer: runs every rule of the rules list, ticked or not, on a typed text
/// (no file behind it, meta tags left as they are) and shows where the caret stands.
class TForm_Analyze : public QDialog
{
    Q_OBJECT

public:
    TForm_Analyze(RuleList& rules, QWidget* mainWindow);
    ~TForm_Analyze() override;

    /// Clears the result; a text given replaces the input, none keeps the last one. Shown
    /// modally unless it is showing already.
    void ShowAnalyzer(const QString& text = {});
    /// "Применить правила".
    void applyRules();

    static QString caretFormat();
    static QString selectionFormat();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateStatus();

    RuleList& m_rules;
    QWidget* m_mainWindow;
    QPlainTextEdit* m_textIn;
    QPlainTextEdit* m_textOut;
    QStatusBar* m_status;
    std::unique_ptr<WindowHost> m_host;
};
