#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class RuleList;
class TPresets;

/// The save-preset dialog: a name, or an existing preset to write over, for the rules list.
class TForm_PresetSave : public QDialog
{
    Q_OBJECT

public:
    TForm_PresetSave(TPresets& presets, RuleList& rules, QWidget* mainWindow);

    static QString saveFailedMessage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();

    TPresets& m_presets;
    RuleList& m_rules;
    QWidget* m_mainWindow;
    QLineEdit* m_name;
    QListWidget* m_list;
};
