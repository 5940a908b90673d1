#include "ui/OptionsMenu.h"

#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "core/Adding.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_EditNames.h"
#include "util/Paths.h"

#include <QMenu>

#include <climits>

using namespace Qt::Literals::StringLiterals;

const QString OptionsMenu::kListFilters = u"*.csv (comma separated) (*.csv);;*.txt (tab separated) (*.txt)"_s;
const QString OptionsMenu::kPathListFilter = u"All supported formats (*.m3u *.pls *.txt)"_s;

OptionsMenu::OptionsMenu(TForm_Main& window, WindowDialogs& dialogs) : QObject(&window), m_window(window)
{
    QMenu& menu = *window.PopupMenu_Options();
    // The menu pops up from a button, not the menu bar: the window holds the keys.
    const TCommandPlace place{window, &window};
    place.Add(menu,
              {u"MenuItem_FitColumns"_s,
               tr("Автоподбор ширины колонок"),
               {},
               tr("Подогнать ширину колонок под их текст")},
              [this] { m_window.FitColumns(); });
    place.Add(menu,
              {u"MenuItem_ValidateNames"_s,
               tr("Подтвердить новые имена"),
               {},
               tr("Проверить новые имена на ошибки")},
              [this] { m_window.ValidateNewNames(true); });
    place.Add(menu,
              {u"MenuItem_HighlightChanged"_s,
               tr("Подсветить измененные имена"),
               {},
               tr("Показывать измененные новые имена красным")},
              [this] {
                  TSettings& settings = m_window.Settings();
                  settings.HighlightChangedNames = !settings.HighlightChangedNames;
                  m_window.FilesModel().SetHighlightChangedNames(settings.HighlightChangedNames);
              });
    place.Add(menu,
              {u"MenuItem_AnalyzeText"_s,
               tr("Анализировать пробную строку"),
               {},
               tr("Применить правила к любой строке в анализаторе")},
              [&dialogs] { dialogs.Analyzer().ShowAnalyzer(); });
    place.Add(menu,
              {u"MenuItem_EditNewNamesAsText"_s,
               tr("Редактировать новые имена как текст"),
               {QKeySequence(Qt::CTRL | Qt::Key_E)},
               tr("Изменить новые имена отмеченных файлов в текстовом редакторе, строка на файл")},
              [this] { EditNewNamesAsText(); });
    menu.addSeparator();
    place.Add(menu,
              {u"MenuItem_ExportUndoPaths"_s,
               tr("Экспорт списка файлов и путей для отмены"),
               {},
               tr("Записать пути файлов и пути, по которым их можно вернуть")},
              [this] { ExportList(TExportMode::UndoPaths); });
    place.Add(menu,
              {u"MenuItem_ExportNewNames"_s,
               tr("Экспорт списка файлов и новых имен"),
               {},
               tr("Записать пути файлов и их новые имена")},
              [this] { ExportList(TExportMode::NewNames); });
    place.Add(menu,
              {u"MenuItem_ImportNewNames"_s,
               tr("Импорт списка файлов и новых имен"),
               {},
               tr("Заменить список файлов записанным списком путей и новых имен")},
              [this] { ImportList(); });
    menu.addSeparator();
    place.Add(menu,
              {u"MenuItem_ImportPathLists"_s,
               tr("Импорт списка файлов из: *.m3u, *.pls, *.txt"),
               {},
               tr("Добавить файлы из списков воспроизведения и текстовых списков")},
              [this] { ImportPathLists(); });
}

QString OptionsMenu::withFilterExtension(const QString& fileName, const QString& filter)
{
    return ListFileNameForFilter(fileName,
                                 filter.endsWith(u"(*.txt)"_s) ? TListFilter::Txt : TListFilter::Csv);
}

bool OptionsMenu::ExportList(TExportMode mode)
{
    QString filter;
    const QString chosen = Prompts::SaveFile(&m_window, tr("Экспорт"), {}, kListFilters, &filter);
    if (chosen.isEmpty())
        return false;
    ExportFileList(m_window.Files(), withFilterExtension(chosen, filter), mode);
    return true;
}

bool OptionsMenu::ImportList()
{
    QString filter;
    const QString chosen = Prompts::OpenFile(&m_window, tr("Импорт"), {}, kListFilters, &filter);
    if (chosen.isEmpty())
        return false;
    // The table shows the list as it stands afterwards, also when the reading failed.
    try {
        ImportFileList(m_window.Files(), withFilterExtension(chosen, filter));
    } catch (...) {
        m_window.RebuildTable();
        throw;
    }
    m_window.RebuildTable();
    return true;
}

void OptionsMenu::ImportPathLists()
{
    const QStringList lists = Prompts::OpenFiles(&m_window, tr("Импорт"), {}, kPathListFilter);
    // Every list is read before anything is added: a list that cannot be read adds nothing.
    QStringList paths;
    QStringList skippedLines;
    for (const QString& list : lists) {
        TSkippedLines skipped;
        paths.append(ReadPathList(list, &skipped));
        for (const TSkippedLine& line : skipped)
            skippedLines.append(
                tr("%1, строка %2: %3").arg(WideExtractFileName(list)).arg(line.number).arg(line.start));
    }
    if (!skippedLines.isEmpty())
        Prompts::Tell(&m_window, TMessageKind::Warning,
                      tr("Строки длиннее %1 байт не могут быть путями и пропущены:\r\r%2")
                          .arg(PATH_MAX)
                          .arg(skippedLines.join(u'\r')));
    if (!lists.isEmpty())
        m_window.AddPaths(paths);
}

void OptionsMenu::EditNewNamesAsText()
{
    MarkedNames marked;
    for (TRenFile* entry : m_window.FilesModel().Rows())
        marked.Add(*entry);
    if (marked.IsEmpty())
        return;
    TForm_EditNames editor(&m_window);
    const std::optional<std::vector<NamesTextChange>> changes = editor.Edit(marked);
    if (!changes)
        return;
    // Stored as typed, as an edit in the table stores a name; then checked.
    m_window.RunTableCommand([&] {
        marked.Apply(*changes);
        return tuDone;
    });
    m_window.ValidateNewNames(false);
}
