#include "ui/files/FilesCommands.h"

#include "app/FileManager.h"
#include "app/FilesTableModel.h"
#include "ui/ClipboardFiles.h"
#include "ui/FilesTableRows.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/files/FilesTableView.h"
#include "util/FileMask.h"
#include "util/ShellVerbs.h"
#include "util/Trash.h"

#include <QItemSelectionModel>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// Beyond this many rows a shell action asks first.
constexpr int kShellActionsWithoutQuestion = 10;

QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }

/// The new order of the rows when every block of selected rows moves by one: a block at
/// the edge it moves to stays.
std::vector<int> rowsMovedByOne(std::vector<char> selected, RowMove move)
{
    const int count = int(selected.size());
    std::vector<int> order(selected.size());
    for (int row = 0; row < count; ++row)
        order[size_t(row)] = row;
    const auto swapWithNeighbour = [&](int row, int neighbour) {
        if (neighbour < 0 || neighbour >= count || !selected[size_t(row)] || selected[size_t(neighbour)])
            return;
        std::swap(order[size_t(row)], order[size_t(neighbour)]);
        std::swap(selected[size_t(row)], selected[size_t(neighbour)]);
    };
    if (move == RowMove::Up)
        for (int row = 0; row < count; ++row)
            swapWithNeighbour(row, row - 1);
    else
        for (int row = count - 1; row >= 0; --row)
            swapWithNeighbour(row, row + 1);
    return order;
}

/// Asks only when the table has rows: an empty table has nothing to mark or select.
std::optional<QString> askWithRows(const FilesTableRows& table, QWidget& window, const QString& title,
                                   const QString& prompt, const QString& initial)
{
    if (table.filesModel().rowCount() == 0)
        return std::nullopt;
    return Prompts::input(&window, title, prompt, initial);
}

} // namespace

QString FilesCommands::shellQuestion(int count)
{
    return tr("Вы собираетесь выполнить действие с %Ln файлом(ами).\rВы действительно хотите продолжить?",
              nullptr, count);
}
QString FilesCommands::clipboardQuestion()
{
    return tr("Функция Копировать и Вырезать поместит выделенные файлы в Буфер обмена для последующего "
              "использования.\r"
              "Внимание: Все файлы будут вставлены в одну папку, независимо от того, где они располагались "
              "прежде!\r\r"
              "Продолжить?");
}
QString FilesCommands::countMessage() { return tr("Всего файлов: \t%L1\rВыбрано:   \t%L2\rВыделено: \t%L3"); }

FilesCommands::FilesCommands(QMenu& menu, FilesTableRows& table, WindowDialogs& dialogs, QWidget& window)
    : QObject(&window), m_table(table), m_dialogs(dialogs), m_window(window)
{
    buildMenu(menu);
}

// Asked for each item as the menu opens: a million selected rows must not be listed for it.
bool FilesCommands::anySelected() const { return m_table.filesView().anyRowSelected(); }

bool FilesCommands::anyRows() const { return m_table.filesModel().rowCount() > 0; }

void FilesCommands::buildMenu(QMenu& menu)
{
    const auto selected = [this] { return anySelected(); };
    const auto withRows = [this] { return anyRows(); };
    const auto clearByState = [this](const QString& name, const QString& caption, const QString& tip,
                                     std::vector<TRenFileState> states) {
        return MenuEntry{.name = name, .caption = caption, .tip = tip, .run = [this, states] {
                             m_table.DeleteRowsByState(states, StateMatch::Inside);
                         }};
    };
    CommandPlace{m_window, *this, &m_table.filesView()}
        .build(menu, {
                         {.name = u"MenuItem_AnalyzeName"_s,
                          .caption = tr("Анализировать имя"),
                          .tip = tr("Разобрать имя в анализаторе строк"),
                          .enabledWhen = selected,
                          .run = [this] { analyzeName(); }},
                         {.name = u"MenuItem_EditNewName"_s,
                          .caption = tr("Изменить новое имя"),
                          .keys = {keys(Qt::Key_F2)},
                          .tip = tr("Изменить новое имя вручную"),
                          .enabledWhen = selected,
                          .run = [this] { m_table.filesView().editNewName(); }},
                         menuSeparator(),
                         {.name = u"MenuItem_Shell"_s,
                          .caption = tr("Оболочка..."),
                          .enabledWhen = selected,
                          .items =
                              {
                                  {.name = u"MenuItem_ShellOpen"_s,
                                   .caption = tr("Открыть файл"),
                                   .keys = enterKeys(Qt::ControlModifier),
                                   .tip = tr("Открыть выделенные файлы программой по умолчанию"),
                                   .run = [this] { runShellAction(ShellAction::Open); }},
                                  {.name = u"MenuItem_ShellNotepad"_s,
                                   .caption = tr("Открыть в Блокноте"),
                                   .keys = enterKeys(Qt::ShiftModifier),
                                   .tip = tr("Открыть выделенные файлы в текстовом редакторе"),
                                   .run = [this] { runShellAction(ShellAction::OpenInNotepad); }},
                                  {.name = u"MenuItem_ShellProperties"_s,
                                   .caption = tr("Свойства файла"),
                                   .keys = enterKeys(Qt::AltModifier),
                                   .tip = tr("Показать свойства выделенных файлов"),
                                   .run = [this] { runShellAction(ShellAction::Properties); }},
                                  menuSeparator(),
                                  {.name = u"MenuItem_ShellCut"_s,
                                   .caption = tr("Вырезать файлы в Буфер обмена"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_X)},
                                   .tip = tr("Вырезать выделенные файлы для вставки в файловом менеджере"),
                                   .run = [this] { runShellAction(ShellAction::Cut); }},
                                  {.name = u"MenuItem_ShellCopy"_s,
                                   .caption = tr("Копировать файлы в Буфер обмена"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_C)},
                                   .tip = tr("Копировать выделенные файлы для вставки в файловом менеджере"),
                                   .run = [this] { runShellAction(ShellAction::Copy); }},
                                  menuSeparator(),
                                  {.name = u"MenuItem_ShellRecycle"_s,
                                   .caption = tr("Удалить файлы в Корзину"),
                                   .tip = tr("Переместить выделенные файлы в Корзину"),
                                   .run = [this] { runShellAction(ShellAction::Recycle); }},
                              }},
                         {.name = u"MenuItem_Mark"_s,
                          .caption = tr("Выбрать..."),
                          .enabledWhen = withRows,
                          .items =
                              {
                                  {.name = u"MenuItem_MarkCheck"_s,
                                   .caption = tr("Выбрать"),
                                   .keys = {keys(Qt::SHIFT | Qt::Key_M)},
                                   .tip = tr("Отметить выделенные строки или все, когда ничего не выделено"),
                                   .run = [this] { changeMarks(MarkChange::Check); }},
                                  {.name = u"MenuItem_MarkUncheck"_s,
                                   .caption = tr("Отменить выбор"),
                                   .keys = {keys(Qt::SHIFT | Qt::Key_U)},
                                   .tip = tr("Снять отметку с выделенных строк или со всех"),
                                   .run = [this] { changeMarks(MarkChange::Uncheck); }},
                                  {.name = u"MenuItem_MarkInvert"_s,
                                   .caption = tr("Инвертирвать выбор"),
                                   .keys = {keys(Qt::Key_Insert)},
                                   .tip = tr("Обратить отметки выделенных строк или всех"),
                                   .run = [this] { changeMarks(MarkChange::Invert); }},
                                  menuSeparator(),
                                  {.name = u"MenuItem_MarkSelected"_s,
                                   .caption = tr("Выбрать выделенные"),
                                   .tip = tr("Отметить ровно выделенные строки"),
                                   .run = [this] { markSelected(); }},
                                  {.name = u"MenuItem_MarkByMask"_s,
                                   .caption = tr("Выбрать по маске"),
                                   .tip = tr("Отметить строки, имена которых подходят под маску"),
                                   .run = [this] { markByMask(); }},
                              }},
                         {.name = u"MenuItem_Clear"_s,
                          .caption = tr("Очистить..."),
                          .enabledWhen = withRows,
                          .items =
                              {
                                  {.name = u"MenuItem_ClearAll"_s,
                                   .caption = tr("Удалить все"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_Delete)},
                                   .tip = tr("Убрать все строки из таблицы"),
                                   .run = [this] { m_table.ClearTable(); }},
                                  clearByState(u"MenuItem_ClearRenamed"_s, tr("Удалить обработанные"),
                                               tr("Убрать переименованные файлы из таблицы"), {rsRenamed}),
                                  clearByState(u"MenuItem_ClearFailed"_s, tr("Удалить необработанные"),
                                               tr("Убрать файлы, которые не удалось переименовать"),
                                               {rsRenameFailed}),
                                  clearByState(u"MenuItem_ClearValid"_s, tr("Удалить верные"),
                                               tr("Убрать файлы с верными новыми именами"), {rsValid}),
                                  clearByState(u"MenuItem_ClearInvalid"_s, tr("Удалить неверные"),
                                               tr("Убрать файлы с неверными новыми именами"),
                                               {rsInvalidName, rsTargetExists, rsPathTooLong, rsDuplicate}),
                                  menuSeparator(),
                                  {.name = u"MenuItem_ClearMarked"_s,
                                   .caption = tr("Удалить выбранные"),
                                   .tip = tr("Убрать отмеченные строки из таблицы"),
                                   .run = [this] { m_table.DeleteRowsByMark(MarkState::Checked); }},
                                  {.name = u"MenuItem_ClearUnmarked"_s,
                                   .caption = tr("Удалить невыбранные"),
                                   .tip = tr("Убрать неотмеченные строки из таблицы"),
                                   .run = [this] { m_table.DeleteRowsByMark(MarkState::Unchecked); }},
                              }},
                         {.name = u"MenuItem_Select"_s,
                          .caption = tr("Выделить..."),
                          .enabledWhen = withRows,
                          .items =
                              {
                                  {.name = u"MenuItem_SelectAll"_s,
                                   .caption = tr("Выделить все"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_A)},
                                   .tip = tr("Выделить все строки"),
                                   .run = [this] { m_table.filesView().selectAll(); }},
                                  {.name = u"MenuItem_SelectInvert"_s,
                                   .caption = tr("Инвертировать выделение"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_I)},
                                   .tip = tr("Обратить выделение каждой строки"),
                                   .run = [this] { invertSelection(); }},
                                  menuSeparator(),
                                  {.name = u"MenuItem_SelectByLength"_s,
                                   .caption = tr("Выделить по длине имени"),
                                   .tip = tr("Выделить строки с именами не короче заданного"),
                                   .run = [this] { selectByNameLength(); }},
                                  {.name = u"MenuItem_SelectByExtension"_s,
                                   .caption = tr("Выделить по расширению"),
                                   .tip = tr("Выделить строки с заданным расширением"),
                                   .run = [this] { selectByExtension(); }},
                                  {.name = u"MenuItem_SelectByMask"_s,
                                   .caption = tr("Выделить по маске"),
                                   .tip = tr("Выделить строки, имена которых подходят под маску"),
                                   .run = [this] { selectByMask(); }},
                              }},
                         {.name = u"MenuItem_Move"_s,
                          .caption = tr("Переместить..."),
                          .enabledWhen = selected,
                          .items =
                              {
                                  {.name = u"MenuItem_MoveUp"_s,
                                   .caption = tr("Вверх"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_Up)},
                                   .tip = tr("Переместить выделенные строки вверх"),
                                   .run = [this] { moveSelected(RowMove::Up); }},
                                  {.name = u"MenuItem_MoveDown"_s,
                                   .caption = tr("Вниз"),
                                   .keys = {keys(Qt::CTRL | Qt::Key_Down)},
                                   .tip = tr("Переместить выделенные строки вниз"),
                                   .run = [this] { moveSelected(RowMove::Down); }},
                              }},
                         menuSeparator(),
                         {.name = u"MenuItem_Count"_s,
                          .caption = tr("Подсчитать выбранные и выделенные файлы"),
                          .keys = {keys(Qt::ALT | Qt::Key_I)},
                          .tip = tr("Показать число всех, отмеченных и выделенных строк"),
                          .enabledWhen = withRows,
                          .run = [this] { showCount(); }},
                         menuSeparator(),
                         {.name = u"MenuItem_DeleteSelected"_s,
                          .caption = tr("Удалить выделенное"),
                          .keys = {keys(Qt::Key_Delete)},
                          .tip = tr("Убрать выделенные строки из таблицы (файлы на диске остаются)"),
                          .enabledWhen = selected,
                          .run = [this] { m_table.DeleteSelectedRows(); }},
                     });
}

std::vector<char> FilesCommands::selectedFlags() const
{
    std::vector<char> flags(size_t(m_table.filesModel().rowCount()), 0);
    for (int row : m_table.filesView().selectedRows())
        flags[size_t(row)] = 1;
    return flags;
}

void FilesCommands::markWhere(const std::function<bool(int row, const TRenFile& entry)>& test)
{
    FilesTableModel& model = m_table.filesModel();
    const auto rows = model.Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row]->Marked = test(int(row), *rows[row]);
    model.RefreshAll();
}

void FilesCommands::changeMarks(MarkChange change)
{
    const std::vector<char> selected = selectedFlags();
    const bool onlySelected = std::find(selected.begin(), selected.end(), 1) != selected.end();
    markWhere([&](int row, const TRenFile& entry) {
        if (onlySelected && !selected[size_t(row)])
            return entry.Marked;
        switch (change) {
        case MarkChange::Check: return true;
        case MarkChange::Uncheck: return false;
        case MarkChange::Invert: break;
        }
        return !entry.Marked;
    });
}

void FilesCommands::markSelected()
{
    const std::vector<char> selected = selectedFlags();
    markWhere([&](int row, const TRenFile&) { return selected[size_t(row)] != 0; });
}

void FilesCommands::markByMask()
{
    const std::optional<QString> answer =
        askWithRows(m_table, m_window, tr("Выбрать по маске"), tr("Маска:"), u"*.*"_s);
    if (!answer)
        return;
    const FileMask mask(*answer);
    markWhere([&](int, const TRenFile& entry) { return mask.matches(entry.GetName()); });
}

void FilesCommands::selectWhere(const std::function<bool(int row, const TRenFile& entry)>& test)
{
    const auto rows = m_table.filesModel().Rows();
    std::vector<char> chosen(rows.size(), 0);
    for (size_t row = 0; row < rows.size(); ++row)
        chosen[row] = test(int(row), *rows[row]);
    m_table.filesView().selectOnly(chosen);
}

void FilesCommands::invertSelection()
{
    const std::vector<char> selected = selectedFlags();
    selectWhere([&](int row, const TRenFile&) { return !selected[size_t(row)]; });
}

void FilesCommands::selectByNameLength()
{
    const std::optional<QString> answer =
        askWithRows(m_table, m_window, tr("Выделить по длине имени"),
                    tr("Количество знаков (равно или больше, чем)"), u"64"_s);
    if (!answer)
        return;
    const qsizetype length = answer->toInt(); // 0 when it is not a number
    selectWhere([&](int, const TRenFile& entry) { return entry.GetName().size() >= length; });
}

void FilesCommands::selectByExtension()
{
    const std::optional<QString> answer =
        askWithRows(m_table, m_window, tr("Выделить по расширению"), tr("Расширение (без точки):"), {});
    if (!answer)
        return;
    const QString wanted = answer->startsWith(u'.') ? answer->mid(1) : *answer;
    selectWhere([&](int, const TRenFile& entry) {
        const QString extension = entry.GetExtension();
        return QStringView(extension)
                   .mid(extension.startsWith(u'.') ? 1 : 0)
                   .compare(wanted, Qt::CaseInsensitive)
               == 0;
    });
}

void FilesCommands::selectByMask()
{
    const std::optional<QString> answer =
        askWithRows(m_table, m_window, tr("Выделить по маске"), tr("Маска:"), u"*.*"_s);
    if (!answer)
        return;
    const FileMask mask(*answer);
    selectWhere([&](int, const TRenFile& entry) { return mask.matches(entry.GetName()); });
}

void FilesCommands::moveSelected(RowMove move)
{
    std::vector<char> selected = selectedFlags();
    if (std::find(selected.begin(), selected.end(), 1) == selected.end())
        return;
    m_table.filesModel().ReorderRows(rowsMovedByOne(std::move(selected), move));
    m_table.DropSort();
}

void FilesCommands::showCount()
{
    const FilesTableModel& model = m_table.filesModel();
    if (model.rowCount() == 0)
        return;
    const auto rows = model.Rows();
    const auto marked =
        std::count_if(rows.begin(), rows.end(), [](const TRenFile* entry) { return entry->Marked; });
    Prompts::tell(&m_window, TMessageKind::Information,
                  countMessage().arg(rows.size()).arg(marked).arg(m_table.filesView().selectedRows().size()));
}

void FilesCommands::runShellAction(ShellAction action)
{
    const bool toClipboard = action == ShellAction::Copy || action == ShellAction::Cut;
    if (toClipboard
        && Prompts::message(&m_window, TMessageKind::Confirmation, clipboardQuestion(),
                            {PromptButton::Yes, PromptButton::Cancel}, PromptButton::Yes)
               != PromptButton::Yes)
        return;
    const std::vector<int> rows = m_table.filesView().selectedRows();
    if (rows.empty())
        return;
    if (rows.size() > size_t(kShellActionsWithoutQuestion)
        && Prompts::message(&m_window, TMessageKind::Information, shellQuestion(int(rows.size())),
                            {PromptButton::Yes, PromptButton::No, PromptButton::Cancel}, PromptButton::Yes)
               != PromptButton::Yes)
        return;
    const FilesTableModel& model = m_table.filesModel();
    if (action == ShellAction::Recycle) {
        // A row goes only when its item really went to the trash.
        std::vector<int> recycled;
        for (int row : rows)
            if (DeleteToRecycleBin(model.Entry(row)->GetFullPath()))
                recycled.push_back(row);
        m_table.DeleteRows(recycled);
        return;
    }
    QStringList paths;
    for (int row : rows)
        paths.append(model.Entry(row)->GetFullPath());
    switch (action) {
    case ShellAction::Open:
        for (const QString& path : paths)
            ShellOpen(path);
        break;
    case ShellAction::OpenInNotepad:
        for (const QString& path : paths)
            OpenInNotepad(path);
        break;
    case ShellAction::Properties:
        for (const QString& path : paths)
            ShowFileProperties(path);
        break;
    case ShellAction::Copy: CopyFilesToClipboard(paths); break;
    case ShellAction::Cut: CutFilesToClipboard(paths); break;
    case ShellAction::Recycle: break;
    }
}

void FilesCommands::analyzeName()
{
    const QModelIndex current = m_table.filesView().currentIndex();
    if (current.isValid() && m_table.filesView().anyRowSelected())
        m_dialogs.analyzer().ShowAnalyzer(m_table.filesModel().Entry(current.row())->GetName());
}
