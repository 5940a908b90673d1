#include "ui/PresetsMenu.h"

#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "util/FileLookups.h"
#include "util/ShellVerbs.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

const QString PresetsMenu::kImportFilter = u"Morvane Presets (*.mvp)"_s;

PresetsMenu::PresetsMenu(TForm_Main& window) : QObject(&window), m_window(window)
{
    QMenu& menu = *window.Menu_Presets();
    const TCommandPlace place{window};
    place.Add(menu,
              {u"MenuItem_SavePreset"_s,
               u"Сохранить как"_s,
               {QKeySequence(Qt::CTRL | Qt::Key_S)},
               u"Сохранить список правил как набор"_s},
              [this] { SavePreset(); });
    menu.addSeparator();
    place
        .Add(menu,
             {u"MenuItem_ManagePresets"_s,
              u"Управление..."_s,
              {QKeySequence(Qt::CTRL | Qt::Key_M)},
              u"Загрузить, копировать, переименовать и удалить наборы"_s},
             [this] { ManagePresets(); })
        ->setEnabled(false);
    place
        .Add(
            menu,
            {u"MenuItem_BrowsePresets"_s, u"Обзор..."_s, {}, u"Открыть папку наборов в файловом менеджере"_s},
            [this] { BrowsePresets(); })
        ->setEnabled(false);
    place.Add(menu,
              {u"MenuItem_AddPresets"_s, u"Импорт..."_s, {}, u"Скопировать файлы наборов в папку наборов"_s},
              [this] { ImportPresets(); });
    menu.addSeparator();
    place.Add(menu, {u"MenuItem_ReScanPresets"_s, u"Пересканировать"_s, {}, u"Перечитать папку наборов"_s},
              [this] { m_window.RebuildPresetMenu(); });
    window.MenuItem_LoadPreset()->menuAction()->setEnabled(false);
}

void PresetsMenu::SavePreset()
{
    TForm_PresetSave dialog(m_window.Presets(), m_window.Rules(), &m_window);
    dialog.exec();
    m_window.RebuildPresetMenu();
}

void PresetsMenu::ManagePresets()
{
    if (m_window.MenuItem_LoadPreset()->isEmpty())
        return;
    TForm_PresetsManager dialog(m_window.Presets(), m_window.Rules(), &m_window);
    dialog.exec();
    m_window.RebuildPresetMenu();
}

void PresetsMenu::BrowsePresets()
{
    const QString& folder = m_window.Presets().PresetsFolder();
    if (WideDirectoryExists(folder))
        ExploreFolder(folder);
}

void PresetsMenu::ImportPresets()
{
    const QStringList files = Prompts::OpenFiles(&m_window, u"Импорт"_s, {}, kImportFilter);
    for (const QString& file : files)
        m_window.Presets().ImportPreset(file);
    if (!files.isEmpty())
        m_window.RebuildPresetMenu();
}
