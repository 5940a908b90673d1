#include "ui/FileMenu.h"

#include "ui/DroppedFiles.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/StepsToolBar.h"
#include "ui/TableCommandRunner.h"
#include "ui/ToolButtons.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Browse.h"
#include "util/Paths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

const QString FileMenu::kAddFilesFilter = u"All files (*)"
                                          ";;Pictures (*.jpg *.jpeg *.gif *.bmp)"
                                          ";;Archives (*.zip *.rar *.cab)"
                                          ";;Documents (*.doc *.txt *.xls)"
                                          ";;Music (*.mp3 *.wma *.wav *.ogg)"_s;

FileMenu::FileMenu(QMenu& menu, StepsToolBar& steps, TableCommandRunner& commands, WindowDialogs& dialogs,
                   QWidget& window)
    : QObject(&window), m_commands(commands), m_window(window), m_dialogs(dialogs)
{
    QAction* addFilesAction = nullptr;
    QAction* addFoldersAction = nullptr;
    QAction* previewAction = nullptr;
    QAction* renameAction = nullptr;
    CommandPlace{window, *this}.build(menu,
                                      {
                                          {.name = u"MenuItem_Undo"_s,
                                           .caption = tr("Отменить"),
                                           .keys = {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                           .tip = tr("Вернуть переименованным файлам прежние имена"),
                                           .run = [this] { m_commands.UndoLastRename(); }},
                                          {.name = u"MenuItem_RenameHistory"_s,
                                           .caption = tr("История переименований..."),
                                           .tip = tr("Показать прошлые переименования и отменить выбранные"),
                                           .run = [this] { m_commands.showRenameHistory(); }},
                                          {.name = u"MenuItem_Paste"_s,
                                           .caption = tr("Вставить"),
                                           .keys = {QKeySequence(Qt::CTRL | Qt::Key_V)},
                                           .tip = tr("Добавить файлы из Буфера обмена"),
                                           .run = [this] { paste(); }},
                                          menuSeparator(),
                                          {.name = u"MenuItem_AddFiles"_s,
                                           .caption = tr("Добавить файлы"),
                                           .keys = {QKeySequence(Qt::Key_F3)},
                                           .tip = tr("Добавить файлы (F3)"),
                                           .run = [this] { addFiles(); },
                                           .keep = &addFilesAction},
                                          {.name = u"MenuItem_AddFolder"_s,
                                           .caption = tr("Добавить папку"),
                                           .keys = {QKeySequence(Qt::Key_F4)},
                                           .tip = tr("Добавить папки или файлы из папки (F4)"),
                                           .run = [this] { addFolders(); },
                                           .keep = &addFoldersAction},
                                          {.name = u"MenuItem_Preview"_s,
                                           .caption = tr("Предпросмотр"),
                                           .keys = {QKeySequence(Qt::Key_F5)},
                                           .tip = tr("Сгенерировать и подтвердить новые имена (F5)"),
                                           .run = [this] { m_commands.PreviewFiles(); },
                                           .keep = &previewAction},
                                          {.name = u"MenuItem_Rename"_s,
                                           .caption = tr("Переименовать"),
                                           .keys = {QKeySequence(Qt::Key_F6)},
                                           .tip = tr("Переименовать (F6)"),
                                           .run = [this] { m_commands.RenameFiles(); },
                                           .keep = &renameAction},
                                          menuSeparator(),
                                          {.name = u"MenuItem_Exit"_s,
                                           .caption = tr("Выход"),
                                           .keys = {QKeySequence(Qt::ALT | Qt::Key_F4)},
                                           .tip = tr("Закрыть программу"),
                                           .run = [this] { m_window.close(); }},
                                      });
    // The steps have short captions of their own; a click is the menu's command.
    steps.showSteps(
        *makeToolAction(this, tr("Доб. файлы"), tr("Добавить файлы (F3)"), Icon::AddFiles, *addFilesAction),
        *makeToolAction(this, tr("Доб. папки"), tr("Добавить папки или файлы из папки (F4)"), Icon::AddFolder,
                        *addFoldersAction),
        *makeToolAction(this, tr("Предпросмотр"), tr("Сгенерировать и подтвердить новые имена (F5)"),
                        Icon::Preview, *previewAction),
        *makeToolAction(this, tr("Переименовать"), tr("Переименовать (F6)"), Icon::Rename, *renameAction));
}

void FileMenu::paste()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        line->paste();
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        text->paste();
        return;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        text->paste();
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QStringList files = data ? droppedFiles(*data) : QStringList();
    if (files.isEmpty())
        return;
    m_window.raise();
    m_window.activateWindow();
    m_commands.AddPaths(files);
}

void FileMenu::addFiles()
{
    const QStringList files =
        Prompts::openFiles(&m_window, tr("Добавить файлы"), m_addFilesFolder, kAddFilesFilter);
    if (files.isEmpty())
        return;
    m_addFilesFolder = WideExtractFilePath(files.front());
    m_commands.AddPaths(files);
}

void FileMenu::addFolders()
{
    TForm_Browse& browse = m_dialogs.browse();
    if (browse.exec() != QDialog::Accepted)
        return;
    // The dialog has expanded the folders already: each path is one entry.
    m_commands.addEntries(browse.GetPathsToAdd());
}
