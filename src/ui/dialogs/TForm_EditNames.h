#pragma once

#include "core/NamesText.h"

#include <QDialog>

#include <optional>
#include <vector>

class ScriptEditor;

/// The new names of the marked entries as one text, a numbered line per entry, for the user
/// to change with the keys of a text editor.
class TForm_EditNames : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_EditNames(QWidget* mainWindow);

    /// Shows the names; what the text gives when the user applies it, nothing when cancelled.
    std::optional<std::vector<NamesTextChange>> edit(const MarkedNames& names);

private:
    /// Takes the text when it reads back whole; otherwise says which line is wrong, puts the
    /// caret there and stays open.
    void apply();

    QWidget* m_mainWindow;
    ScriptEditor* m_editor;
    size_t m_count = 0;
    std::vector<NamesTextChange> m_changes;
};
