#pragma once

#include <QDialog>

class QListWidget;
class RuleList;
class TPresets;

/// The presets manager: loads, copies, renames, edits (in a text editor) and deletes the
/// presets of the folder. Every command acts on the selected preset.
class TForm_PresetsManager : public QDialog
{
    Q_OBJECT

public:
    TForm_PresetsManager(TPresets& presets, RuleList& rules, QWidget* mainWindow);

    static QString CopyFailedMessage();
    static QString RenameFailedMessage();
    static QString DeleteFailedMessage();
    static QString DeleteQuestion();
    static QString EditWarning();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString selectedName() const;
    void refill();
    void loadPreset();
    void copyPreset();
    void renamePreset();
    void editPreset();
    void deletePreset();

    TPresets& m_presets;
    RuleList& m_rules;
    QWidget* m_mainWindow;
    QListWidget* m_list;
};
