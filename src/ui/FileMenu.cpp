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
               u"Отменить"_s,
               {QKeySequence(Qt::CTRL | Qt::Key_Z)},
               u"Вернуть переименованным файлам прежние имена"_s},
              [this] { m_window.UndoLastRename(); });
    place.Add(menu,
              {u"MenuItem_History"_s,
               u"История переименований..."_s,
               {},
               u"Показать прошлые переименования и отменить выбранные"_s},
              [this] { m_window.ShowRenameHistory(); });
    place.Add(menu,
              {u"MenuItem_Paste"_s,
               u"Вставить"_s,
               {QKeySequence(Qt::CTRL | Qt::Key_V)},
               u"Добавить файлы из Буфера обмена"_s},
              [this] { Paste(); });
    menu.addSeparator();
    QAction* addFiles = place.Add(
        menu,
        {u"MenuItem_AddFiles"_s, u"Добавить файлы"_s, {QKeySequence(Qt::Key_F3)}, u"Добавить файлы (F3)"_s},
        [this] { AddFiles(); });
    QAction* addFolders = place.Add(menu,
                                    {u"MenuItem_AddFolder"_s,
                                     u"Добавить папку"_s,
                                     {QKeySequence(Qt::Key_F4)},
                                     u"Добавить папки или файлы из папки (F4)"_s},
                                    [this] { AddFolders(); });
    place.Add(menu,
              {u"MenuItem_Preview"_s,
               u"Предпросмотр"_s,
               {QKeySequence(Qt::Key_F5)},
               u"Сгенерировать и подтвердить новые имена (F5)"_s},
              [this] { m_window.PreviewFiles(); });
    place.Add(menu,
              {u"MenuItem_Rename"_s, u"Переименовать"_s, {QKeySequence(Qt::Key_F6)}, u"Переименовать (F6)"_s},
              [this] { m_window.RenameFiles(); });
    menu.addSeparator();
    place.Add(menu,
              {u"MenuItem_Exit"_s, u"Выход"_s, {QKeySequence(Qt::ALT | Qt::Key_F4)}, u"Закрыть программу"_s},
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
        Prompts::OpenFiles(&m_window, u"Добавить файлы"_s, m_addFilesFolder, kAddFilesFilter);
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
