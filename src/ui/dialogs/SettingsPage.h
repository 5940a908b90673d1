#pragma once

#include "app/Settings.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;

/// One page of the settings dialog: its controls show the settings when the dialog opens
/// and are copied back only when the user saves.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Puts the current values into the controls.
    virtual void loadControls(const TSettings& settings);
    /// Copies the controls into the settings.
    virtual void storeControls(TSettings& settings) const;

protected:
    /// A check box named CheckBox_<name> that shows and sets one setting.
    QCheckBox* addSettingBox(QBoxLayout& layout, const QString& name, const QString& caption,
                             bool TSettings::*setting);
    /// A word-wrapped note under the boxes it speaks of.
    static QLabel* addNote(QBoxLayout& layout, const QString& text);
    static void addSeparator(QBoxLayout& layout);

private:
    struct Binding
    {
        QCheckBox* box;
        bool TSettings::*setting;
    };
    std::vector<Binding> m_bindings;
};
