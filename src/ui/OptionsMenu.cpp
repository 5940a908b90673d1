#include "ui/OptionsMenu.h"

#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "core/Adding.h"
#include "ui/FilesTableRows.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/TableCommandRunner.h"
#include "ui/ToolButtons.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_EditNames.h"
#include "util/Paths.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <climits>

using namespace Qt::Literals::StringLiterals;

const QString OptionsMenu::kListFilters = u"*.csv (comma separated) (*.csv);;*.txt (tab separated) (*.txt)"_s;
const QString OptionsMenu::kPathListFilter = u"All supported formats (*.m3u *.pls *.txt)"_s;

OptionsMenu::OptionsMenu(QMenu& menu, QBoxLayout& toolBar, TableCommandRunner& commands,
                         FilesTableRows& table, TRenFiles& files, TSettings& settings, WindowDialogs& dialogs,
                         QWidget& window)
    : QObject(&window), m_commands(commands), m_table(table), m_files(files), m_settings(settings),
      m_window(window)
{
    QAction* open = makeToolAction(this, tr("Опции"), tr("Дополнительные опции"), Icon::Options);
    QToolButton* button = makeToolButton(toolBar.parentWidget(), u"SpeedButton_Options"_s, *open);
    toolBar.addWidget(button);
    // Below the button, at its left edge.
    connect(open, &QAction::triggered, this, [&menu, button] {
        if (!menu.isEmpty())
            menu.popup(button->mapToGlobal(QPoint(0, button->height())));
    });

    CommandPlace{window, *this, &window}.build(
        menu, {
                  {.name = u"MenuItem_FitColumns"_s,
                   .caption = tr("Автоподбор ширины колонок"),
                   .tip = tr("Подогнать ширину колонок под их текст"),
                   .run = [this] { m_table.FitColumns(); }},
                  {.name = u"MenuItem_ValidateNames"_s,
                   .caption = tr("Подтвердить новые имена"),
                   .tip = tr("Проверить новые имена на ошибки"),
                   .run = [this] { m_commands.ValidateNewNames(TValidationReport::ShowSuccess); }},
                  {.name = u"MenuItem_HighlightChanged"_s,
                   .caption = tr("Подсветить измененные имена"),
                   .tip = tr("Показывать измененные новые имена красным"),
                   .run =
                       [this] {
                           m_settings.HighlightChangedNames = !m_settings.HighlightChangedNames;
                           m_table.filesModel().SetHighlightChangedNames(m_settings.HighlightChangedNames);
                       }},
                  {.name = u"MenuItem_AnalyzeText"_s,
                   .caption = tr("Анализировать пробную строку"),
                   .tip = tr("Применить правила к любой строке в анализаторе"),
                   .run = [&dialogs] { dialogs.analyzer().ShowAnalyzer(); }},
                  {.name = u"MenuItem_EditNewNamesAsText"_s,
                   .caption = tr("Редактировать новые имена как текст"),
                   .keys = {QKeySequence(Qt::CTRL | Qt::Key_E)},
                   .tip = tr("Изменить новые имена отмеченных файлов в текстовом редакторе, строка на файл"),
                   .run = [this] { editNewNamesAsText(); }},
                  menuSeparator(),
                  {.name = u"MenuItem_ExportUndoPaths"_s,
                   .caption = tr("Экспорт списка файлов и путей для отмены"),
                   .tip = tr("Записать пути файлов и пути, по которым их можно вернуть"),
                   .run = [this] { exportList(TExportMode::UndoPaths); }},
                  {.name = u"MenuItem_ExportNewNames"_s,
                   .caption = tr("Экспорт списка файлов и новых имен"),
                   .tip = tr("Записать пути файлов и их новые имена"),
                   .run = [this] { exportList(TExportMode::NewNames); }},
                  {.name = u"MenuItem_ImportNewNames"_s,
                   .caption = tr("Импорт списка файлов и новых имен"),
                   .tip = tr("Заменить список файлов записанным списком путей и новых имен"),
                   .run = [this] { importList(); }},
                  menuSeparator(),
                  {.name = u"MenuItem_ImportPathLists"_s,
                   .caption = tr("Импорт списка файлов из: *.m3u, *.pls, *.txt"),
                   .tip = tr("Добавить файлы из списков воспроизведения и текстовых списков"),
                   .run = [this] { importPathLists(); }},
              });
}

QString OptionsMenu::withFilterExtension(const QString& fileName, const QString& filter)
{
    return ListFileNameForFilter(fileName,
                                 filter.endsWith(u"(*.txt)"_s) ? TListFilter::Txt : TListFilter::Csv);
}

void OptionsMenu::exportList(TExportMode mode)
{
    QString filter;
    const QString chosen = Prompts::saveFile(&m_window, tr("Экспорт"), {}, kListFilters, &filter);
    if (chosen.isEmpty())
        return;
    ExportFileList(m_files, withFilterExtension(chosen, filter), mode);
}

void OptionsMenu::importList()
{
    QString filter;
    const QString chosen = Prompts::openFile(&m_window, tr("Импорт"), {}, kListFilters, &filter);
    if (chosen.isEmpty())
        return;
    // The table shows the list as it stands afterwards, also when the reading failed.
    try {
        ImportFileList(m_files, withFilterExtension(chosen, filter));
    } catch (...) {
        m_commands.RebuildTable();
        throw;
    }
    m_commands.RebuildTable();
}

void OptionsMenu::importPathLists()
{
    const QStringList lists = Prompts::openFiles(&m_window, tr("Импорт"), {}, kPathListFilter);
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
        Prompts::tell(&m_window, TMessageKind::Warning,
                      tr("Строки длиннее %1 байт не могут быть путями и пропущены:\r\r%2")
                          .arg(PATH_MAX)
                          .arg(skippedLines.join(u'\r')));
    if (!lists.isEmpty())
        m_commands.AddPaths(paths);
}

void OptionsMenu::editNewNamesAsText()
{
    MarkedNames marked;
    for (TRenFile* entry : m_table.filesModel().Rows())
        marked.Add(*entry);
    if (marked.IsEmpty())
        return;
    TForm_EditNames editor(&m_window);
    const std::optional<std::vector<NamesTextChange>> changes = editor.edit(marked);
    if (!changes)
        return;
    // Stored as typed, as an edit in the table stores a name; then checked.
    m_commands.runTableCommand([&] {
        marked.Apply(*changes);
        return TableUpdateKind::tuDone;
    });
    m_commands.ValidateNewNames(TValidationReport::Quiet);
}
