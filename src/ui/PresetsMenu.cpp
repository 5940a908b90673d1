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
               tr("Сохранить как"),
               {QKeySequence(Qt::CTRL | Qt::Key_S)},
               tr("Сохранить список правил как набор")},
              [this] { SavePreset(); });
    menu.addSeparator();
    place
        .Add(menu,
             {u"MenuItem_ManagePresets"_s,
              tr("Управление..."),
              {QKeySequence(Qt::CTRL | Qt::Key_M)},
              tr("Загрузить, копировать, переименовать и удалить наборы")},
             [this] { ManagePresets(); })
        ->setEnabled(false);
    place
        .Add(menu,
             {u"MenuItem_BrowsePresets"_s,
              tr("Обзор..."),
              {},
              tr("Открыть папку наборов в файловом менеджере")},
             [this] { BrowsePresets(); })
        ->setEnabled(false);
    place.Add(
        menu,
        {u"MenuItem_AddPresets"_s, tr("Импорт..."), {}, tr("Скопировать файлы наборов в папку наборов")},
        [this] { ImportPresets(); });
    menu.addSeparator();
    place.Add(menu, {u"MenuItem_ReScanPresets"_s, tr("Пересканировать"), {}, tr("Перечитать папку наборов")},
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
    const QStringList files = Prompts::OpenFiles(&m_window, tr("Импорт"), {}, kImportFilter);
    for (const QString& file : files)
        m_window.Presets().ImportPreset(file);
    if (!files.isEmpty())
        m_window.RebuildPresetMenu();
}
