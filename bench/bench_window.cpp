// The main window at list scale, each beside the engine doing the same work alone:
//   adding a tree (1,000,000 files in 1000 folders by default) into the window, and the
//   engine's adding with a host that looks at the clock; the heap each keeps per entry;
//   preview of every entry through the window (sync, progress, validation, column fitting)
//   and the engine's preview with validation;
//   sorting the table by "Имя", "Размер" and "Цифры в имени";
//   one screen of the table: data() for 50 rows of the visible columns, and a whole repaint;
//   the folders handed over one by one by a later start (a file manager's selection), against
//   adding their parent; the table's select commands on a scattered selection; the names
//   editor opened on every row and applied.
// Every figure is warm: the tree is read once before the first benchmark, so that none
// depends on which ran first. Cold adding is bench_engine's BM_AddTree after dropping
// the caches (bench/README.md).
//   bench_window [--files=N] [--folders=N] [--benchmark_...]
#include "BenchHosts.h"
#include "app/EngineSettings.h"
#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "core/Adding.h"
#include "core/EngineHost.h"
#include "core/Preview.h"
#include "core/TRenFiles.h"
#include "rules/TRuleInsert.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"
#include "util/FileNameCodec.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

long g_files = 1'000'000;
long g_folders = 1000;
QString g_tree;

size_t HeapInUse() { return mallinfo2().uordblks; }

/// Adding and preview measured apart: neither starts the other.
TSettings WindowSettings()
{
    TSettings settings;
    settings.AutoPreviewOnFilesAdded = false;
    settings.AutoPreviewOnRulesChange = false;
    return settings;
}

void BM_AddEngine(benchmark::State& state)
{
    ClockHost host;
    qsizetype added = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        TRenFiles files;
        NoTable table;
        FileAdder(files, table, FolderSettings{}, &host).AddPath(g_tree);
        added = files.Count();
        state.counters["heap bytes/entry"] = double(HeapInUse() - before) / double(added);
    }
    state.counters["files/s"] =
        benchmark::Counter(double(added) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AddWindow(benchmark::State& state)
{
    TSettings settings = WindowSettings();
    qsizetype added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TForm_Main>(settings, QDir::tempPath() + u"/no-presets/"_s);
        window->show();
        QApplication::processEvents();
        const size_t before = HeapInUse();
        state.ResumeTiming();
        window->AddPaths({g_tree});
        QApplication::processEvents();
        state.PauseTiming();
        added = window->files().Count();
        state.counters["heap bytes/entry"] = double(HeapInUse() - before) / double(added);
        window.reset();
        state.ResumeTiming();
    }
    state.counters["files/s"] =
        benchmark::Counter(double(added) * double(state.iterations()), benchmark::Counter::kIsRate);
}

TRules PrefixRule()
{
    TRules rules;
    auto rule = std::make_unique<TRuleInsert>();
    rule->Text = u"2024 "_s;
    rules.push_back(std::move(rule));
    return rules;
}

void BM_PreviewEngine(benchmark::State& state)
{
    TRenFiles files;
    NoTable table;
    FileAdder(files, table, FolderSettings{}).AddPath(g_tree);
    ClockHost host;
    const TSettings settings = WindowSettings();
    for (auto _ : state)
        PreviewFiles(files, PrefixRule(), MetaTagExpanderOf(settings), PreviewSettingsOf(settings), host);
    state.counters["entries/s"] =
        benchmark::Counter(double(files.Count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PreviewWindow(benchmark::State& state)
{
    TSettings settings = WindowSettings();
    TForm_Main window(settings, QDir::tempPath() + u"/no-presets/"_s);
    window.show();
    window.AddPaths({g_tree});
    TRuleInsert prefix;
    prefix.Text = u"2024 "_s;
    window.rules().AddRuleItem(&prefix);
    for (auto _ : state) {
        window.PreviewFiles();
        QApplication::processEvents();
    }
    state.counters["entries/s"] = benchmark::Counter(
        double(window.files().Count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Sort(benchmark::State& state)
{
    TRenFiles files;
    FilesTableModel model(files);
    FileAdder(files, model, FolderSettings{}).AddPath(g_tree);
    const int column = int(state.range(0));
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        model.sort(column, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.SetLabel(FilesTableModel::ColumnCaption(column).toStdString());
}

void BM_OneScreen(benchmark::State& state)
{
    TSettings settings = WindowSettings();
    settings.HighlightChangedNames = true;
    TForm_Main window(settings, QDir::tempPath() + u"/no-presets/"_s);
    window.resize(900, 1100);
    window.show();
    window.AddPaths({g_tree});
    QApplication::processEvents();
    FilesTableModel& model = window.filesModel();
    FilesTableView& view = window.filesView();
    const int middle = model.rowCount() / 2;
    view.scrollTo(model.index(middle, 0));
    const int roles[] = {Qt::DisplayRole,
                         Qt::CheckStateRole,
                         Qt::TextAlignmentRole,
                         FilesTableModel::StateImageRole,
                         FilesTableModel::ChangedNameRole,
                         Qt::ForegroundRole,
                         Qt::DecorationRole,
                         Qt::FontRole};
    const bool repaint = state.range(0) != 0;
    for (auto _ : state) {
        if (repaint) {
            view.viewport()->repaint();
            continue;
        }
        for (int row = middle; row < middle + 50; ++row)
            for (int column : {int(fcState), int(fcName), int(fcNewName)})
                for (int role : roles)
                    benchmark::DoNotOptimize(model.data(model.index(row, column), role));
    }
    state.SetLabel(repaint ? "repaint of the visible rows" : "data() of 50 rows x 3 columns, every role");
}

/// The tree's folders as a later start hands them over, one message each; the window adds
/// them once the burst has ended. Compare with BM_AddWindow, which adds their parent.
void BM_HandOffFolders(benchmark::State& state)
{
    TSettings settings = WindowSettings();
    QStringList folders;
    for (long f = 0; f < g_folders; ++f)
        folders.append(g_tree + u"/folder%1"_s.arg(f, 4, 10, QChar(u'0')));
    qsizetype added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TForm_Main>(settings, QDir::tempPath() + u"/no-presets/"_s);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (const QString& folder : folders) {
            window->channelTextReceived(folder);
            QApplication::processEvents();
        }
        while (window->files().Count() < g_files / g_folders * g_folders)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        added = window->files().Count();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["files/s"] =
        benchmark::Counter(double(added) * double(state.iterations()), benchmark::Counter::kIsRate);
}

/// A select command of the files table over every other row selected (the worst scatter).
void BM_SelectCommand(benchmark::State& state, const char* command, const char* answer)
{
    TSettings settings = WindowSettings();
    TForm_Main window(settings, QDir::tempPath() + u"/no-presets/"_s);
    window.show();
    window.AddPaths({g_tree});
    QApplication::processEvents();
    const ScriptedPrompts typed([answer](const PromptRequest&) {
        return PromptReply{PromptButton::Ok, QString::fromUtf8(answer), {}};
    });
    auto* action = window.findChild<QAction*>(QString::fromLatin1(command));
    FilesTableModel& model = window.filesModel();
    QItemSelectionModel& selection = *window.filesView().selectionModel();
    for (auto _ : state) {
        state.PauseTiming();
        QItemSelection everyOther;
        for (int row = 0; row < model.rowCount(); row += 2)
            everyOther.select(model.index(row, 0), model.index(row, model.columnCount() - 1));
        selection.clearSelection();
        selection.select(everyOther, QItemSelectionModel::Select);
        QApplication::processEvents();
        state.ResumeTiming();
        action->trigger();
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(model.rowCount()) + " rows");
}

/// The names editor over every row: the text made and shown, then read back and applied.
void BM_EditNamesAsText(benchmark::State& state)
{
    TSettings settings = WindowSettings();
    TForm_Main window(settings, QDir::tempPath() + u"/no-presets/"_s);
    window.show();
    window.AddPaths({g_tree});
    QApplication::processEvents();
    auto* action = window.findChild<QAction*>(u"MenuItem_EditNewNamesAsText"_s);
    const ScriptedPrompts answers([](const PromptRequest&) { return PromptReply{PromptButton::Ok, {}, {}}; });
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* memo = dialog->findChild<QPlainTextEdit*>(u"Memo_Names"_s);
            const QString text = memo->toPlainText();
            memo->setPlainText(u"1\tchanged"_s + text.sliced(text.indexOf(u'\n')));
            dialog->findChild<QPushButton*>(u"Button_Apply"_s)->click();
        });
        action->trigger();
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(window.filesModel().rowCount()) + " lines");
}

BENCHMARK(BM_AddEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_AddWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PreviewEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PreviewWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Sort)
    ->Arg(fcName)
    ->Arg(fcSize)
    ->Arg(fcNameDigits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);
BENCHMARK(BM_HandOffFolders)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_SelectCommand, invert, "MenuItem_SelectInvert", "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_SelectCommand, by_mask, "MenuItem_SelectByMask", "*1.jpg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_SelectCommand, by_extension, "MenuItem_SelectByExtension", "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_SelectCommand, by_name_length, "MenuItem_SelectByLength", "24")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_EditNamesAsText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_OneScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void MakeTree(const QByteArray& root)
{
    mkdir(root.constData(), 0755);
    for (long f = 0; f < g_folders; ++f) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "/folder%04ld", f);
        const QByteArray path = root + folder;
        mkdir(path.constData(), 0755);
        for (long i = 0; i < g_files / g_folders; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/Track %ld - photo_%07ld.jpg", i % 97, f * 100000 + i);
            const int fd = open(QByteArray(path + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0)
                close(fd);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--files=", 8) == 0)
            g_files = std::atol(argv[i] + 8);
        else if (std::strncmp(argv[i], "--folders=", 10) == 0)
            g_folders = std::max(1L, std::atol(argv[i] + 10));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication application(restCount, rest.data());
    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (!dir.isValid())
        return 1;
    g_tree = dir.path() + u"/tree"_s;
    std::fprintf(stderr, "creating %ld files in %ld folders\n", g_files, g_folders);
    MakeTree(EncodeFileName(g_tree));
    {
        TRenFiles warmUp;
        NoTable table;
        FileAdder(warmUp, table, FolderSettings{}).AddPath(g_tree);
    }
    // The question above 5000 entries is answered Yes, as the engine's host does.
    const ScriptedPrompts yes([](const PromptRequest&) { return press(PromptButton::Yes); });
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
