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

    static QString copyFailedMessage();
    static QString renameFailedMessage();
    static QString deleteFailedMessage();
    static QString deleteQuestion();
    static QString editWarning();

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
