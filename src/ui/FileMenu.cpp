#include "ui/FileMenu.h"

#include "app/EngineSettings.h"
#include "app/FilesTableModel.h"
#include "core/Adding.h"
#include "ui/DroppedFiles.h"
#include "ui/MenuCommands.h"
#include "ui/Prompts.h"
#include "ui/StepsToolBar.h"
#include "ui/TForm_Main.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Browse.h"
#include "util/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

const QString FileMenu::kAddFilesFilter = u"All files (*)"
                                          ";;Pictures (*.jpg *.jpeg *.gif *.bmp)"
                                          ";;Archives (*.zip *.rar *.cab)"
                                          ";;Documents (*.doc *.txt *.xls)"
                                          ";;Music (*.mp3 *.wma *.wav *.ogg)"_s;

FileMenu::FileMenu(TForm_Main& window, WindowDialogs& dialogs)
    : QObject(&window), m_window(window), m_dialogs(dialogs)
{
    QMenu& menu = *window.Menu_File();
    const TCommandPlace place{window};
    place.Add(menu,
              {u"MenuItem_Undo"_s,
               tr("Отменить"),
               {QKeySequence(Qt::CTRL | Qt::Key_Z)},
               tr("Вернуть переименованным файлам прежние имена")},
              [this] { m_window.UndoLastRename(); });
    place.Add(menu,
              {u"MenuItem_History"_s,
               tr("История переименований..."),
               {},
               tr("Показать прошлые переименования и отменить выбранные")},
              [this] { m_window.ShowRenameHistory(); });
    place.Add(menu,
              {u"MenuItem_Paste"_s,
               tr("Вставить"),
               {QKeySequence(Qt::CTRL | Qt::Key_V)},
               tr("Добавить файлы из Буфера обмена")},
              [this] { Paste(); });
    menu.addSeparator();
    QAction* addFiles = place.Add(
        menu,
        {u"MenuItem_AddFiles"_s, tr("Добавить файлы"), {QKeySequence(Qt::Key_F3)}, tr("Добавить файлы (F3)")},
        [this] { AddFiles(); });
    QAction* addFolders = place.Add(menu,
                                    {u"MenuItem_AddFolder"_s,
                                     tr("Добавить папку"),
                                     {QKeySequence(Qt::Key_F4)},
                                     tr("Добавить папки или файлы из папки (F4)")},
                                    [this] { AddFolders(); });
    place.Add(menu,
              {u"MenuItem_Preview"_s,
               tr("Предпросмотр"),
               {QKeySequence(Qt::Key_F5)},
               tr("Сгенерировать и подтвердить новые имена (F5)")},
              [this] { m_window.PreviewFiles(); });
    place.Add(
        menu,
        {u"MenuItem_Rename"_s, tr("Переименовать"), {QKeySequence(Qt::Key_F6)}, tr("Переименовать (F6)")},
        [this] { m_window.RenameFiles(); });
    menu.addSeparator();
    place.Add(
        menu,
        {u"MenuItem_Exit"_s, tr("Выход"), {QKeySequence(Qt::ALT | Qt::Key_F4)}, tr("Закрыть программу")},
        [this] { m_window.close(); });

    if (auto* steps = window.findChild<StepsToolBar*>()) {
        connect(steps->AddFiles(), &QToolButton::clicked, addFiles, &QAction::trigger);
        connect(steps->AddFolder(), &QToolButton::clicked, addFolders, &QAction::trigger);
    }
}

void FileMenu::Paste()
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
    const QStringList files = data ? DroppedFiles(*data) : QStringList();
    if (files.isEmpty())
        return;
    m_window.raise();
    m_window.activateWindow();
    m_window.AddPaths(files);
}

void FileMenu::AddFiles()
{
    const QStringList files =
        Prompts::OpenFiles(&m_window, tr("Добавить файлы"), m_addFilesFolder, kAddFilesFilter);
    if (files.isEmpty())
        return;
    m_addFilesFolder = WideExtractFilePath(files.front());
    m_window.AddPaths(files);
}

void FileMenu::AddFolders()
{
    TForm_Browse& browse = m_dialogs.Browse();
    if (browse.exec() != QDialog::Accepted)
        return;
    // The dialog has expanded the folders already: each path is one entry.
    m_window.RunTableCommand([&] {
        FileAdder adder(m_window.Files(), m_window.FilesModel(), FolderSettingsOf(m_window.Settings()));
        adder.AddEntries(browse.GetPathsToAdd());
        return tuFilesAdded;
    });
}
