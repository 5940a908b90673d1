#pragma once

#include <QPlainTextEdit>

/// The script memo: the system's fixed-width font, no wrapping, line numbers in a margin on
/// the left and, for scripts, Pascal highlighting.
class ScriptEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class Highlighting { Pascal, None };
    explicit ScriptEditor(QWidget* parent = nullptr, Highlighting highlighting = Highlighting::Pascal);

    /// Puts the caret at a 1-based line and column (a code unit of that line), as far as
    /// the text reaches, and shows it.
    void moveCaretTo(int line, int column);

    /// The painting of the margin, called by the margin widget.
    void paintLineNumbers(QPaintEvent* event);
    int lineNumberWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMargin();

    QWidget* m_lineNumbers;
};
