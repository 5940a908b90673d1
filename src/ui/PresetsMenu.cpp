#include "ui/PresetsMenu.h"

#include "presets/TPresets.h"
#include "ui/CommandGuard.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "util/FileLookups.h"
#include "util/ShellVerbs.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

const QString PresetsMenu::kImportFilter = u"Morvane Presets (*.mvp)"_s;

PresetsMenu::PresetsMenu(QMenu& menu, TPresets& presets, RuleList& rules, QWidget& window)
    : QObject(&window), m_presets(presets), m_rules(rules), m_window(window)
{
    m_loadMenu = addSubmenu(menu, u"MenuItem_LoadPreset"_s, tr("Загрузить"));
    CommandPlace{window, *this}.build(menu,
                                      {
                                          {.name = u"MenuItem_SavePreset"_s,
                                           .caption = tr("Сохранить как"),
                                           .keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
                                           .tip = tr("Сохранить список правил как набор"),
                                           .run = [this] { SavePreset(); }},
                                          menuSeparator(),
                                          {.name = u"MenuItem_ManagePresets"_s,
                                           .caption = tr("Управление..."),
                                           .keys = {QKeySequence(Qt::CTRL | Qt::Key_M)},
                                           .tip = tr("Загрузить, копировать, переименовать и удалить наборы"),
                                           .run = [this] { managePresets(); },
                                           .keep = &m_manage},
                                          {.name = u"MenuItem_BrowsePresets"_s,
                                           .caption = tr("Обзор..."),
                                           .tip = tr("Открыть папку наборов в файловом менеджере"),
                                           .run = [this] { browsePresets(); },
                                           .keep = &m_browse},
                                          {.name = u"MenuItem_AddPresets"_s,
                                           .caption = tr("Импорт..."),
                                           .tip = tr("Скопировать файлы наборов в папку наборов"),
                                           .run = [this] { importPresets(); }},
                                          menuSeparator(),
                                          {.name = u"MenuItem_ReScanPresets"_s,
                                           .caption = tr("Пересканировать"),
                                           .tip = tr("Перечитать папку наборов"),
                                           .run = [this] { RebuildPresetMenu(); }},
                                      });
    RebuildPresetMenu();
}

void PresetsMenu::RebuildPresetMenu()
{
    m_loadMenu->clear();
    const QStringList names = m_presets.ListPresets();
    const bool any = !names.isEmpty();
    m_loadMenu->menuAction()->setEnabled(any);
    m_manage->setEnabled(any);
    m_browse->setEnabled(any);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction* action = m_loadMenu->addAction(menuCaptionOf(names[i]));
        if (i < 9)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connect(action, &QAction::triggered, this, [this, name = names[i]] { loadPresetByName(name); });
    }
}

void PresetsMenu::loadPresetByName(const QString& name)
{
    runCommand(&m_window, [&] { m_presets.LoadPreset(name, TPresetArgument::Name, m_rules); });
}

void PresetsMenu::SavePreset()
{
    TForm_PresetSave dialog(m_presets, m_rules, &m_window);
    dialog.exec();
    RebuildPresetMenu();
}

void PresetsMenu::managePresets()
{
    if (m_loadMenu->isEmpty())
        return;
    TForm_PresetsManager dialog(m_presets, m_rules, &m_window);
    dialog.exec();
    RebuildPresetMenu();
}

void PresetsMenu::browsePresets()
{
    const QString& folder = m_presets.PresetsFolder();
    if (WideDirectoryExists(folder))
        ExploreFolder(folder);
}

void PresetsMenu::importPresets()
{
    const QStringList files = Prompts::openFiles(&m_window, tr("Импорт"), {}, kImportFilter);
    for (const QString& file : files)
        m_presets.ImportPreset(file);
    if (!files.isEmpty())
        RebuildPresetMenu();
}
