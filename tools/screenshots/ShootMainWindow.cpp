#include "ShotWriter.h"

#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "rules/TRuleCase.h"
#include "rules/TRuleReplace.h"
#include "ui/ProgressDialog.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"
#include "util/FileOperations.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Names as a camera, a player and an office leave them; some change only in case.
QStringList SampleFiles(const ShotFolder& folder)
{
    static const char* const names[] = {"IMG_0001.JPG",
                                        "IMG_0002.JPG",
                                        "IMG_0003.JPG",
                                        "holiday photo 1.jpg",
                                        "holiday photo 2.jpg",
                                        "holiday photo 10.jpg",
                                        "Track 01 - Intro.mp3",
                                        "Track 02 - Song.mp3",
                                        "Track 03 - Outro.mp3",
                                        "report.docx",
                                        "Report final (copy).docx",
                                        "notes.txt",
                                        "TODO.TXT",
                                        "budget 2024.xlsx",
                                        "scan0001.pdf",
                                        "scan0002.pdf",
                                        "scan0003.pdf",
                                        "movie.mkv",
                                        "Movie Trailer.mp4",
                                        "readme.md",
                                        "archive.tar.gz",
                                        "backup.zip",
                                        "photo.jpeg",
                                        "DSC_4410.NEF",
                                        "DSC_4411.NEF",
                                        "song.flac",
                                        "invoice 17.pdf",
                                        "letter.odt",
                                        "slides.pptx",
                                        "data.csv"};
    QStringList paths;
    for (const char* name : names) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(int(qHash(path) % 40000), 'x'));
        paths.append(path);
    }
    return paths;
}
QString MakeFile(const ShotFolder& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    FileWriteContent(path, "x"_ba);
    return path;
}

// A row in each state the table can show, the way a preview and a rename leave them; the
// selected row shows a changed name on the selection.
void ShootStates(ShotWriter& shots)
{
    ShotFolder folder(u"states"_s);
    TSettings settings;
    settings.HighlightChangedNames = true;
    settings.AutoPreviewOnFilesAdded = false;
    settings.AddFoldersAsFiles = true;
    settings.AddFilesFromFolders = false;
    TForm_Main window(settings, folder.filePath(u"presets/"_s));
    window.resize(760, 480);
    QDir(folder.path()).mkdir(u"Отпуск 2026"_s);
    struct Row
    {
        QString name;
        QString newName;
        TRenFileState state;
    };
    const Row rows[] = {{u"Отпуск 2026"_s, u"Отпуск 2026"_s, rsNone},
                        {u"notes.txt"_s, u"notes.txt"_s, rsNone},
                        {u"IMG_0001.JPG"_s, u"2026-07-01 море.jpg"_s, rsValid},
                        {u"IMG_0002.JPG"_s, u"2026-07-01 море.jpg"_s, rsDuplicate},
                        {u"report.docx"_s, u"report: final?.docx"_s, rsInvalidName},
                        {u"scan0001.pdf"_s, u"invoice 17.pdf"_s, rsTargetExists},
                        {u"Track 01.mp3"_s, u"01 - Intro.mp3"_s, rsRenamed},
                        {u"Track 02.mp3"_s, u"02 - Song.mp3"_s, rsRenameFailed}};
    QStringList paths;
    for (const Row& row : rows)
        paths.append(row.state == rsNone && row.name.startsWith(u"Отпуск"_s) ? folder.filePath(row.name)
                                                                             : MakeFile(folder, row.name));
    MakeFile(folder, u"invoice 17.pdf"_s);
    window.AddPaths(paths);
    window.filesView().setColumnLayout(u"0|3|4|"_s);
    FilesTableModel& model = window.filesModel();
    for (int index = 0; index < model.rowCount(); ++index) {
        TRenFile& entry = *model.Entry(index);
        for (const Row& row : rows) {
            if (entry.GetName() != row.name)
                continue;
            entry.SetNewName(row.newName);
            entry.State = row.state;
        }
    }
    model.RefreshAll();
    window.show();
    QApplication::processEvents();
    window.FitColumns();
    window.filesView().selectRow(6);
    window.filesView().scrollToTop();
    shots.save(window, u"main-states"_s);
}

} // namespace

void ShootMainWindow(ShotWriter& shots)
{
    ShootStates(shots);

    ShotFolder folder(u"main"_s);
    TSettings settings;
    settings.HighlightChangedNames = true;
    {
        TForm_Main window(settings, folder.filePath(u"presets/"_s));
        shots.save(window, u"main-empty"_s);
    }

    TForm_Main window(settings, folder.filePath(u"presets/"_s));
    window.resize(760, 620);
    TRuleCase lower;
    lower.What = TRuleCase::Style::AllLower;
    window.rules().AddRuleItem(&lower);
    TRuleReplace spaces;
    spaces.TextWhat = u" "_s;
    spaces.TextWith = u"_"_s;
    window.rules().AddRuleItem(&spaces);
    window.filesView().setColumnLayout(u"0|3|4|5|"_s);
    window.AddPaths(SampleFiles(folder));
    window.filesModel().sort(fcName, Qt::AscendingOrder);
    window.filesView().focusRow(4);
    shots.save(window, u"main-previewed"_s);

    // The header menu over the sorted table.
    QHeaderView* header = window.filesView().horizontalHeader();
    const QPoint place(header->sectionViewportPosition(fcNewName) + 20, header->height() / 2);
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shots.SaveWithOverlay(window, *menu, u"main-header-menu"_s);
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, place, header->viewport()->mapToGlobal(place));
    QApplication::sendEvent(header->viewport(), &request);

    ProgressDialog progress(&window);
    progress.showProgress(TPassProgress{.pass = TPassKind::Preview,
                                        .done = 412345,
                                        .total = 1000000,
                                        .current = window.filesModel().Entry(6)},
                          83000);
    progress.show();
    progress.move(window.geometry().center() - progress.rect().center());
    shots.SaveWithOverlay(window, progress, u"main-progress"_s);
}
