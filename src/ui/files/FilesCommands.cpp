#include "ui/files/FilesCommands.h"

#include "app/FileManager.h"
#include "app/FilesTableModel.h"
#include "ui/ClipboardFiles.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"
#include "util/FileMask.h"
#include "util/ShellVerbs.h"
#include "util/Trash.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// Beyond this many rows a shell action asks first.
constexpr int kShellActionsWithoutQuestion = 10;

QKeySequence Keys(QKeyCombination combination) { return QKeySequence(combination); }

/// The new order of the rows when every block of selected rows moves by one: a block at
/// the edge it moves to stays.
std::vector<int> RowsMovedByOne(std::vector<char> selected, TRowMove move)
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
    if (move == TRowMove::Up)
        for (int row = 0; row < count; ++row)
            swapWithNeighbour(row, row - 1);
    else
        for (int row = count - 1; row >= 0; --row)
            swapWithNeighbour(row, row + 1);
    return order;
}

/// Asks only when the table has rows: an empty table has nothing to mark or select.
std::optional<QString> AskWithRows(TForm_Main& window, const QString& title, const QString& prompt,
                                   const QString& initial)
{
    if (window.FilesModel().rowCount() == 0)
        return std::nullopt;
    return Prompts::Input(&window, title, prompt, initial);
}

} // namespace

const QString FilesCommands::kShellQuestion =
    u"Вы собираетесь выполнить действие с %1 файлом(ами).\rВы действительно хотите продолжить?"_s;
const QString FilesCommands::kClipboardQuestion =
    u"Функция Копировать и Вырезать поместит выделенные файлы в Буфер обмена для последующего "
    u"использования.\r"
    "Внимание: Все файлы будут вставлены в одну папку, независимо от того, где они располагались прежде!\r\r"
    "Продолжить?"_s;
const QString FilesCommands::kCountMessage = u"Всего файлов: \t%1\rВыбрано:   \t%2\rВыделено: \t%3"_s;

FilesCommands::FilesCommands(TForm_Main& window) : QObject(&window), m_window(window)
{
    buildMenu(*window.PopupMenu_Files());
}

void FilesCommands::buildMenu(QMenu& menu)
{
    const TCommandPlace place{m_window, &m_window.FilesView()};
    const auto selected = [this](QAction* action) {
        m_whenSelected.push_back(action);
        return action;
    };
    const auto withRows = [this](QAction* action) {
        m_whenRows.push_back(action);
        return action;
    };

    selected(place.Add(
        menu, {u"MenuItem_AnalyzeName"_s, u"Анализировать имя"_s, {}, u"Разобрать имя в анализаторе строк"_s},
        [this] { AnalyzeName(); }));
    selected(place.Add(menu,
                       {u"MenuItem_EditNewName"_s,
                        u"Изменить новое имя"_s,
                        {Keys(Qt::Key_F2)},
                        u"Изменить новое имя вручную"_s},
                       [this] { m_window.EditNewName(); }));
    menu.addSeparator();

    QMenu* shell = AddSubmenu(menu, u"MenuItem_Shell"_s, u"Оболочка..."_s);
    selected(shell->menuAction());
    place.Add(*shell,
              {u"MenuItem_ShellOpen"_s, u"Открыть файл"_s, EnterKeys(Qt::ControlModifier),
               u"Открыть выделенные файлы программой по умолчанию"_s},
              [this] { RunShellAction(TShellAction::Open); });
    place.Add(*shell,
              {u"MenuItem_ShellNotepad"_s, u"Открыть в Блокноте"_s, EnterKeys(Qt::ShiftModifier),
               u"Открыть выделенные файлы в текстовом редакторе"_s},
              [this] { RunShellAction(TShellAction::OpenInNotepad); });
    place.Add(*shell,
              {u"MenuItem_ShellProperties"_s, u"Свойства файла"_s, EnterKeys(Qt::AltModifier),
               u"Показать свойства выделенных файлов"_s},
              [this] { RunShellAction(TShellAction::Properties); });
    shell->addSeparator();
    place.Add(*shell,
              {u"MenuItem_ShellCut"_s,
               u"Вырезать файлы в Буфер обмена"_s,
               {Keys(Qt::CTRL | Qt::Key_X)},
               u"Вырезать выделенные файлы для вставки в файловом менеджере"_s},
              [this] { RunShellAction(TShellAction::Cut); });
    place.Add(*shell,
              {u"MenuItem_ShellCopy"_s,
               u"Копировать файлы в Буфер обмена"_s,
               {Keys(Qt::CTRL | Qt::Key_C)},
               u"Копировать выделенные файлы для вставки в файловом менеджере"_s},
              [this] { RunShellAction(TShellAction::Copy); });
    shell->addSeparator();
    place.Add(*shell,
              {u"MenuItem_ShellRecycle"_s,
               u"Удалить файлы в Корзину"_s,
               {},
               u"Переместить выделенные файлы в Корзину"_s},
              [this] { RunShellAction(TShellAction::Recycle); });

    QMenu* mark = AddSubmenu(menu, u"MenuItem_Mark"_s, u"Выбрать..."_s);
    withRows(mark->menuAction());
    place.Add(*mark,
              {u"MenuItem_MarkCheck"_s,
               u"Выбрать"_s,
               {Keys(Qt::SHIFT | Qt::Key_M)},
               u"Отметить выделенные строки или все, когда ничего не выделено"_s},
              [this] { ChangeMarks(TMarkChange::Check); });
    place.Add(*mark,
              {u"MenuItem_MarkUncheck"_s,
               u"Отменить выбор"_s,
               {Keys(Qt::SHIFT | Qt::Key_U)},
               u"Снять отметку с выделенных строк или со всех"_s},
              [this] { ChangeMarks(TMarkChange::Uncheck); });
    place.Add(*mark,
              {u"MenuItem_MarkInvert"_s,
               u"Инвертирвать выбор"_s,
               {Keys(Qt::Key_Insert)},
               u"Обратить отметки выделенных строк или всех"_s},
              [this] { ChangeMarks(TMarkChange::Invert); });
    mark->addSeparator();
    place.Add(
        *mark,
        {u"MenuItem_MarkSelected"_s, u"Выбрать выделенные"_s, {}, u"Отметить ровно выделенные строки"_s},
        [this] { MarkSelected(); });
    place.Add(*mark,
              {u"MenuItem_MarkByMask"_s,
               u"Выбрать по маске"_s,
               {},
               u"Отметить строки, имена которых подходят под маску"_s},
              [this] { MarkByMask(); });

    QMenu* clear = AddSubmenu(menu, u"MenuItem_Clear"_s, u"Очистить..."_s);
    withRows(clear->menuAction());
    place.Add(*clear,
              {u"MenuItem_ClearAll"_s,
               u"Удалить все"_s,
               {Keys(Qt::CTRL | Qt::Key_Delete)},
               u"Убрать все строки из таблицы"_s},
              [this] { m_window.ClearTable(); });
    const struct
    {
        QString name;
        QString caption;
        QString tip;
        std::vector<TRenFileState> states;
    } byState[] = {
        {u"MenuItem_ClearRenamed"_s,
         u"Удалить обработанные"_s,
         u"Убрать переименованные файлы из таблицы"_s,
         {rsRenamed}},
        {u"MenuItem_ClearFailed"_s,
         u"Удалить необработанные"_s,
         u"Убрать файлы, которые не удалось переименовать"_s,
         {rsRenameFailed}},
        {u"MenuItem_ClearValid"_s,
         u"Удалить верные"_s,
         u"Убрать файлы с верными новыми именами"_s,
         {rsValid}},
        {u"MenuItem_ClearInvalid"_s,
         u"Удалить неверные"_s,
         u"Убрать файлы с неверными новыми именами"_s,
         {rsInvalidName, rsTargetExists, rsPathTooLong, rsDuplicate}},
    };
    for (const auto& item : byState)
        place.Add(*clear, {item.name, item.caption, {}, item.tip},
                  [this, states = item.states] { m_window.DeleteRowsByState(states, true); });
    clear->addSeparator();
    place.Add(
        *clear,
        {u"MenuItem_ClearMarked"_s, u"Удалить выбранные"_s, {}, u"Убрать отмеченные строки из таблицы"_s},
        [this] { m_window.DeleteRowsByMark(true); });
    place.Add(*clear,
              {u"MenuItem_ClearUnmarked"_s,
               u"Удалить невыбранные"_s,
               {},
               u"Убрать неотмеченные строки из таблицы"_s},
              [this] { m_window.DeleteRowsByMark(false); });

    QMenu* select = AddSubmenu(menu, u"MenuItem_Select"_s, u"Выделить..."_s);
    withRows(select->menuAction());
    place.Add(
        *select,
        {u"MenuItem_SelectAll"_s, u"Выделить все"_s, {Keys(Qt::CTRL | Qt::Key_A)}, u"Выделить все строки"_s},
        [this] { m_window.FilesView().selectAll(); });
    place.Add(*select,
              {u"MenuItem_SelectInvert"_s,
               u"Инвертировать выделение"_s,
               {Keys(Qt::CTRL | Qt::Key_I)},
               u"Обратить выделение каждой строки"_s},
              [this] { InvertSelection(); });
    select->addSeparator();
    place.Add(*select,
              {u"MenuItem_SelectByLength"_s,
               u"Выделить по длине имени"_s,
               {},
               u"Выделить строки с именами не короче заданного"_s},
              [this] { SelectByNameLength(); });
    place.Add(*select,
              {u"MenuItem_SelectByExtension"_s,
               u"Выделить по расширению"_s,
               {},
               u"Выделить строки с заданным расширением"_s},
              [this] { SelectByExtension(); });
    place.Add(*select,
              {u"MenuItem_SelectByMask"_s,
               u"Выделить по маске"_s,
               {},
               u"Выделить строки, имена которых подходят под маску"_s},
              [this] { SelectByMask(); });

    QMenu* moveMenu = AddSubmenu(menu, u"MenuItem_Move"_s, u"Переместить..."_s);
    selected(moveMenu->menuAction());
    place.Add(*moveMenu,
              {u"MenuItem_MoveUp"_s,
               u"Вверх"_s,
               {Keys(Qt::CTRL | Qt::Key_Up)},
               u"Переместить выделенные строки вверх"_s},
              [this] { MoveSelected(TRowMove::Up); });
    place.Add(*moveMenu,
              {u"MenuItem_MoveDown"_s,
               u"Вниз"_s,
               {Keys(Qt::CTRL | Qt::Key_Down)},
               u"Переместить выделенные строки вниз"_s},
              [this] { MoveSelected(TRowMove::Down); });
    menu.addSeparator();
    withRows(place.Add(menu,
                       {u"MenuItem_Count"_s,
                        u"Подсчитать выбранные и выделенные файлы"_s,
                        {Keys(Qt::ALT | Qt::Key_I)},
                        u"Показать число всех, отмеченных и выделенных строк"_s},
                       [this] { ShowCount(); }));
    menu.addSeparator();
    selected(place.Add(menu,
                       {u"MenuItem_DeleteSelected"_s,
                        u"Удалить выделенное"_s,
                        {Keys(Qt::Key_Delete)},
                        u"Убрать выделенные строки из таблицы (файлы на диске остаются)"_s},
                       [this] { m_window.DeleteSelectedRows(); }));

    UpdateEnabledOnOpen(menu, [this] { updateEnabled(); });
}

void FilesCommands::updateEnabled()
{
    const bool anySelected = !m_window.FilesView().SelectedRows().empty();
    const bool anyRows = m_window.FilesModel().rowCount() > 0;
    for (QAction* action : m_whenSelected)
        action->setEnabled(anySelected);
    for (QAction* action : m_whenRows)
        action->setEnabled(anyRows);
}

std::vector<char> FilesCommands::selectedFlags() const
{
    std::vector<char> flags(size_t(m_window.FilesModel().rowCount()), 0);
    for (int row : m_window.FilesView().SelectedRows())
        flags[size_t(row)] = 1;
    return flags;
}

void FilesCommands::markWhere(const std::function<bool(int row, const TRenFile& entry)>& test)
{
    FilesTableModel& model = m_window.FilesModel();
    const auto rows = model.Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row]->Marked = test(int(row), *rows[row]);
    model.RefreshAll();
}

void FilesCommands::ChangeMarks(TMarkChange change)
{
    const std::vector<char> selected = selectedFlags();
    const bool onlySelected = std::find(selected.begin(), selected.end(), 1) != selected.end();
    markWhere([&](int row, const TRenFile& entry) {
        if (onlySelected && !selected[size_t(row)])
            return entry.Marked;
        switch (change) {
        case TMarkChange::Check: return true;
        case TMarkChange::Uncheck: return false;
        case TMarkChange::Invert: break;
        }
        return !entry.Marked;
    });
}

void FilesCommands::MarkSelected()
{
    const std::vector<char> selected = selectedFlags();
    markWhere([&](int row, const TRenFile&) { return selected[size_t(row)] != 0; });
}

void FilesCommands::MarkByMask()
{
    const std::optional<QString> answer = AskWithRows(m_window, u"Выбрать по маске"_s, u"Маска:"_s, u"*.*"_s);
    if (!answer)
        return;
    const FileMask mask(*answer);
    markWhere([&](int, const TRenFile& entry) { return mask.matches(entry.GetName()); });
}

void FilesCommands::selectWhere(const std::function<bool(int row, const TRenFile& entry)>& test)
{
    FilesTableModel& model = m_window.FilesModel();
    const auto rows = model.Rows();
    const int lastColumn = model.columnCount() - 1;
    QItemSelection selection;
    // One range per run of selected rows: a million rows make few ranges.
    int runStart = -1;
    for (int row = 0; row <= int(rows.size()); ++row) {
        const bool take = row < int(rows.size()) && test(row, *rows[size_t(row)]);
        if (take && runStart < 0)
            runStart = row;
        if (!take && runStart >= 0) {
            selection.select(model.index(runStart, 0), model.index(row - 1, lastColumn));
            runStart = -1;
        }
    }
    // Cleared first: replacing a scattered selection in one step is quadratic inside Qt.
    QItemSelectionModel& selected = *m_window.FilesView().selectionModel();
    selected.clearSelection();
    selected.select(selection, QItemSelectionModel::Select);
}

void FilesCommands::InvertSelection()
{
    const std::vector<char> selected = selectedFlags();
    selectWhere([&](int row, const TRenFile&) { return !selected[size_t(row)]; });
}

void FilesCommands::SelectByNameLength()
{
    const std::optional<QString> answer = AskWithRows(
        m_window, u"Выделить по длине имени"_s, u"Количество знаков (равно или больше, чем)"_s, u"64"_s);
    if (!answer)
        return;
    const qsizetype length = answer->toInt(); // 0 when it is not a number
    selectWhere([&](int, const TRenFile& entry) { return entry.GetName().size() >= length; });
}

void FilesCommands::SelectByExtension()
{
    const std::optional<QString> answer =
        AskWithRows(m_window, u"Выделить по расширению"_s, u"Расширение (без точки):"_s, {});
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

void FilesCommands::SelectByMask()
{
    const std::optional<QString> answer =
        AskWithRows(m_window, u"Выделить по маске"_s, u"Маска:"_s, u"*.*"_s);
    if (!answer)
        return;
    const FileMask mask(*answer);
    selectWhere([&](int, const TRenFile& entry) { return mask.matches(entry.GetName()); });
}

void FilesCommands::MoveSelected(TRowMove move)
{
    std::vector<char> selected = selectedFlags();
    if (std::find(selected.begin(), selected.end(), 1) == selected.end())
        return;
    m_window.FilesModel().ReorderRows(RowsMovedByOne(std::move(selected), move));
    m_window.DropSort();
}

void FilesCommands::ShowCount()
{
    const FilesTableModel& model = m_window.FilesModel();
    if (model.rowCount() == 0)
        return;
    const auto rows = model.Rows();
    const auto marked =
        std::count_if(rows.begin(), rows.end(), [](const TRenFile* entry) { return entry->Marked; });
    Prompts::Tell(&m_window, TMessageKind::Information,
                  kCountMessage.arg(rows.size()).arg(marked).arg(m_window.FilesView().SelectedRows().size()));
}

void FilesCommands::RunShellAction(TShellAction action)
{
    const bool toClipboard = action == TShellAction::Copy || action == TShellAction::Cut;
    if (toClipboard
        && Prompts::Message(&m_window, TMessageKind::Confirmation, kClipboardQuestion,
                            {TPromptButton::Yes, TPromptButton::Cancel}, TPromptButton::Yes)
               != TPromptButton::Yes)
        return;
    const std::vector<int> rows = m_window.FilesView().SelectedRows();
    if (rows.empty())
        return;
    if (rows.size() > size_t(kShellActionsWithoutQuestion)
        && Prompts::Message(&m_window, TMessageKind::Information, kShellQuestion.arg(rows.size()),
                            {TPromptButton::Yes, TPromptButton::No, TPromptButton::Cancel},
                            TPromptButton::Yes)
               != TPromptButton::Yes)
        return;
    const FilesTableModel& model = m_window.FilesModel();
    if (action == TShellAction::Recycle) {
        // A row goes only when its item really went to the trash.
        std::vector<int> recycled;
        for (int row : rows)
            if (DeleteToRecycleBin(model.Entry(row)->GetFullPath()))
                recycled.push_back(row);
        m_window.DeleteRows(recycled);
        return;
    }
    QStringList paths;
    for (int row : rows)
        paths.append(model.Entry(row)->GetFullPath());
    switch (action) {
    case TShellAction::Open:
        for (const QString& path : paths)
            ShellOpen(path);
        break;
    case TShellAction::OpenInNotepad:
        for (const QString& path : paths)
            OpenInNotepad(path);
        break;
    case TShellAction::Properties:
        for (const QString& path : paths)
            ShowFileProperties(path);
        break;
    case TShellAction::Copy: CopyFilesToClipboard(paths); break;
    case TShellAction::Cut: CutFilesToClipboard(paths); break;
    case TShellAction::Recycle: break;
    }
}

void FilesCommands::AnalyzeName()
{
    const QModelIndex current = m_window.FilesView().currentIndex();
    if (current.isValid() && !m_window.FilesView().SelectedRows().empty())
        Q_EMIT m_window.AnalyzeNameRequested(m_window.FilesModel().Entry(current.row())->GetName());
}
