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

QString FilesCommands::ShellQuestion(int count)
{
    return tr("Вы собираетесь выполнить действие с %n файлом(ами).\rВы действительно хотите продолжить?",
              nullptr, count);
}
QString FilesCommands::ClipboardQuestion()
{
    return tr("Функция Копировать и Вырезать поместит выделенные файлы в Буфер обмена для последующего "
              "использования.\r"
              "Внимание: Все файлы будут вставлены в одну папку, независимо от того, где они располагались "
              "прежде!\r\r"
              "Продолжить?");
}
QString FilesCommands::CountMessage() { return tr("Всего файлов: \t%1\rВыбрано:   \t%2\rВыделено: \t%3"); }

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
        menu,
        {u"MenuItem_AnalyzeName"_s, tr("Анализировать имя"), {}, tr("Разобрать имя в анализаторе строк")},
        [this] { AnalyzeName(); }));
    selected(place.Add(menu,
                       {u"MenuItem_EditNewName"_s,
                        tr("Изменить новое имя"),
                        {Keys(Qt::Key_F2)},
                        tr("Изменить новое имя вручную")},
                       [this] { m_window.EditNewName(); }));
    menu.addSeparator();

    QMenu* shell = AddSubmenu(menu, u"MenuItem_Shell"_s, tr("Оболочка..."));
    selected(shell->menuAction());
    place.Add(*shell,
              {u"MenuItem_ShellOpen"_s, tr("Открыть файл"), EnterKeys(Qt::ControlModifier),
               tr("Открыть выделенные файлы программой по умолчанию")},
              [this] { RunShellAction(TShellAction::Open); });
    place.Add(*shell,
              {u"MenuItem_ShellNotepad"_s, tr("Открыть в Блокноте"), EnterKeys(Qt::ShiftModifier),
               tr("Открыть выделенные файлы в текстовом редакторе")},
              [this] { RunShellAction(TShellAction::OpenInNotepad); });
    place.Add(*shell,
              {u"MenuItem_ShellProperties"_s, tr("Свойства файла"), EnterKeys(Qt::AltModifier),
               tr("Показать свойства выделенных файлов")},
              [this] { RunShellAction(TShellAction::Properties); });
    shell->addSeparator();
    place.Add(*shell,
              {u"MenuItem_ShellCut"_s,
               tr("Вырезать файлы в Буфер обмена"),
               {Keys(Qt::CTRL | Qt::Key_X)},
               tr("Вырезать выделенные файлы для вставки в файловом менеджере")},
              [this] { RunShellAction(TShellAction::Cut); });
    place.Add(*shell,
              {u"MenuItem_ShellCopy"_s,
               tr("Копировать файлы в Буфер обмена"),
               {Keys(Qt::CTRL | Qt::Key_C)},
               tr("Копировать выделенные файлы для вставки в файловом менеджере")},
              [this] { RunShellAction(TShellAction::Copy); });
    shell->addSeparator();
    place.Add(*shell,
              {u"MenuItem_ShellRecycle"_s,
               tr("Удалить файлы в Корзину"),
               {},
               tr("Переместить выделенные файлы в Корзину")},
              [this] { RunShellAction(TShellAction::Recycle); });

    QMenu* mark = AddSubmenu(menu, u"MenuItem_Mark"_s, tr("Выбрать..."));
    withRows(mark->menuAction());
    place.Add(*mark,
              {u"MenuItem_MarkCheck"_s,
               tr("Выбрать"),
               {Keys(Qt::SHIFT | Qt::Key_M)},
               tr("Отметить выделенные строки или все, когда ничего не выделено")},
              [this] { ChangeMarks(TMarkChange::Check); });
    place.Add(*mark,
              {u"MenuItem_MarkUncheck"_s,
               tr("Отменить выбор"),
               {Keys(Qt::SHIFT | Qt::Key_U)},
               tr("Снять отметку с выделенных строк или со всех")},
              [this] { ChangeMarks(TMarkChange::Uncheck); });
    place.Add(*mark,
              {u"MenuItem_MarkInvert"_s,
               tr("Инвертирвать выбор"),
               {Keys(Qt::Key_Insert)},
               tr("Обратить отметки выделенных строк или всех")},
              [this] { ChangeMarks(TMarkChange::Invert); });
    mark->addSeparator();
    place.Add(
        *mark,
        {u"MenuItem_MarkSelected"_s, tr("Выбрать выделенные"), {}, tr("Отметить ровно выделенные строки")},
        [this] { MarkSelected(); });
    place.Add(*mark,
              {u"MenuItem_MarkByMask"_s,
               tr("Выбрать по маске"),
               {},
               tr("Отметить строки, имена которых подходят под маску")},
              [this] { MarkByMask(); });

    QMenu* clear = AddSubmenu(menu, u"MenuItem_Clear"_s, tr("Очистить..."));
    withRows(clear->menuAction());
    place.Add(*clear,
              {u"MenuItem_ClearAll"_s,
               tr("Удалить все"),
               {Keys(Qt::CTRL | Qt::Key_Delete)},
               tr("Убрать все строки из таблицы")},
              [this] { m_window.ClearTable(); });
    const struct
    {
        QString name;
        QString caption;
        QString tip;
        std::vector<TRenFileState> states;
    } byState[] = {
        {u"MenuItem_ClearRenamed"_s,
         tr("Удалить обработанные"),
         tr("Убрать переименованные файлы из таблицы"),
         {rsRenamed}},
        {u"MenuItem_ClearFailed"_s,
         tr("Удалить необработанные"),
         tr("Убрать файлы, которые не удалось переименовать"),
         {rsRenameFailed}},
        {u"MenuItem_ClearValid"_s,
         tr("Удалить верные"),
         tr("Убрать файлы с верными новыми именами"),
         {rsValid}},
        {u"MenuItem_ClearInvalid"_s,
         tr("Удалить неверные"),
         tr("Убрать файлы с неверными новыми именами"),
         {rsInvalidName, rsTargetExists, rsPathTooLong, rsDuplicate}},
    };
    for (const auto& item : byState)
        place.Add(*clear, {item.name, item.caption, {}, item.tip},
                  [this, states = item.states] { m_window.DeleteRowsByState(states, true); });
    clear->addSeparator();
    place.Add(
        *clear,
        {u"MenuItem_ClearMarked"_s, tr("Удалить выбранные"), {}, tr("Убрать отмеченные строки из таблицы")},
        [this] { m_window.DeleteRowsByMark(true); });
    place.Add(*clear,
              {u"MenuItem_ClearUnmarked"_s,
               tr("Удалить невыбранные"),
               {},
               tr("Убрать неотмеченные строки из таблицы")},
              [this] { m_window.DeleteRowsByMark(false); });

    QMenu* select = AddSubmenu(menu, u"MenuItem_Select"_s, tr("Выделить..."));
    withRows(select->menuAction());
    place.Add(*select,
              {u"MenuItem_SelectAll"_s,
               tr("Выделить все"),
               {Keys(Qt::CTRL | Qt::Key_A)},
               tr("Выделить все строки")},
              [this] { m_window.FilesView().selectAll(); });
    place.Add(*select,
              {u"MenuItem_SelectInvert"_s,
               tr("Инвертировать выделение"),
               {Keys(Qt::CTRL | Qt::Key_I)},
               tr("Обратить выделение каждой строки")},
              [this] { InvertSelection(); });
    select->addSeparator();
    place.Add(*select,
              {u"MenuItem_SelectByLength"_s,
               tr("Выделить по длине имени"),
               {},
               tr("Выделить строки с именами не короче заданного")},
              [this] { SelectByNameLength(); });
    place.Add(*select,
              {u"MenuItem_SelectByExtension"_s,
               tr("Выделить по расширению"),
               {},
               tr("Выделить строки с заданным расширением")},
              [this] { SelectByExtension(); });
    place.Add(*select,
              {u"MenuItem_SelectByMask"_s,
               tr("Выделить по маске"),
               {},
               tr("Выделить строки, имена которых подходят под маску")},
              [this] { SelectByMask(); });

    QMenu* moveMenu = AddSubmenu(menu, u"MenuItem_Move"_s, tr("Переместить..."));
    selected(moveMenu->menuAction());
    place.Add(*moveMenu,
              {u"MenuItem_MoveUp"_s,
               tr("Вверх"),
               {Keys(Qt::CTRL | Qt::Key_Up)},
               tr("Переместить выделенные строки вверх")},
              [this] { MoveSelected(TRowMove::Up); });
    place.Add(*moveMenu,
              {u"MenuItem_MoveDown"_s,
               tr("Вниз"),
               {Keys(Qt::CTRL | Qt::Key_Down)},
               tr("Переместить выделенные строки вниз")},
              [this] { MoveSelected(TRowMove::Down); });
    menu.addSeparator();
    withRows(place.Add(menu,
                       {u"MenuItem_Count"_s,
                        tr("Подсчитать выбранные и выделенные файлы"),
                        {Keys(Qt::ALT | Qt::Key_I)},
                        tr("Показать число всех, отмеченных и выделенных строк")},
                       [this] { ShowCount(); }));
    menu.addSeparator();
    selected(place.Add(menu,
                       {u"MenuItem_DeleteSelected"_s,
                        tr("Удалить выделенное"),
                        {Keys(Qt::Key_Delete)},
                        tr("Убрать выделенные строки из таблицы (файлы на диске остаются)")},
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
    const std::optional<QString> answer =
        AskWithRows(m_window, tr("Выбрать по маске"), tr("Маска:"), u"*.*"_s);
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
        m_window, tr("Выделить по длине имени"), tr("Количество знаков (равно или больше, чем)"), u"64"_s);
    if (!answer)
        return;
    const qsizetype length = answer->toInt(); // 0 when it is not a number
    selectWhere([&](int, const TRenFile& entry) { return entry.GetName().size() >= length; });
}

void FilesCommands::SelectByExtension()
{
    const std::optional<QString> answer =
        AskWithRows(m_window, tr("Выделить по расширению"), tr("Расширение (без точки):"), {});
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
        AskWithRows(m_window, tr("Выделить по маске"), tr("Маска:"), u"*.*"_s);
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
    Prompts::Tell(
        &m_window, TMessageKind::Information,
        CountMessage().arg(rows.size()).arg(marked).arg(m_window.FilesView().SelectedRows().size()));
}

void FilesCommands::RunShellAction(TShellAction action)
{
    const bool toClipboard = action == TShellAction::Copy || action == TShellAction::Cut;
    if (toClipboard
        && Prompts::Message(&m_window, TMessageKind::Confirmation, ClipboardQuestion(),
                            {TPromptButton::Yes, TPromptButton::Cancel}, TPromptButton::Yes)
               != TPromptButton::Yes)
        return;
    const std::vector<int> rows = m_window.FilesView().SelectedRows();
    if (rows.empty())
        return;
    if (rows.size() > size_t(kShellActionsWithoutQuestion)
        && Prompts::Message(&m_window, TMessageKind::Information, ShellQuestion(int(rows.size())),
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
