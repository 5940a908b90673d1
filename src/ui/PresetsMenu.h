#pragma once

#include <QObject>
#include <QString>

class TForm_Main;

/// The "Наборы правил" menu around its "Загрузить" submenu: save, manage, browse, import
/// and rescan. The window's RebuildPresetMenu fills the submenu and enables the items.
class PresetsMenu : public QObject
{
    Q_OBJECT

public:
    explicit PresetsMenu(TForm_Main& window);

    void SavePreset();
    void ManagePresets();
    void BrowsePresets();
    void ImportPresets();

    static const QString kImportFilter;

private:
    TForm_Main& m_window;
};
