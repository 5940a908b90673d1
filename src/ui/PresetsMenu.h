#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class RuleList;
class TPresets;

/// The "Наборы правил" menu: the "Загрузить" submenu with one item per preset, save,
/// manage, browse, import and rescan, over the presets folder and the rule list.
class PresetsMenu : public QObject
{
    Q_OBJECT

public:
    PresetsMenu(QMenu& menu, TPresets& presets, RuleList& rules, QWidget& window);

    /// "Загрузить", filled by RebuildPresetMenu.
    QMenu& loadMenu() const { return *m_loadMenu; }

    /// Fills "Загрузить" from the presets folder; without presets it and the items that
    /// need one are disabled.
    void RebuildPresetMenu();
    void loadPresetByName(const QString& name);
    void SavePreset();
    void managePresets();
    void browsePresets();
    void importPresets();

    static const QString kImportFilter;

private:
    TPresets& m_presets;
    RuleList& m_rules;
    QWidget& m_window;
    QMenu* m_loadMenu = nullptr;
    QAction* m_manage = nullptr;
    QAction* m_browse = nullptr;
};
