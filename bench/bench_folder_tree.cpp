// The add-folders tree over a folder of 100,000 subfolders: expanding it and drawing it.
#include "ui/dialogs/FolderTreeModel.h"
#include "util/FileOperations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int kFolders = 100000;

const QTemporaryDir& WideFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        for (int i = 0; i < kFolders; ++i)
            WideCreateDir(folder.filePath(u"f%1"_s.arg(i, 6, 10, QChar(u'0'))));
        WideForceDirectories(folder.filePath(u"f000001/inner"_s));
        return true;
    }();
    (void)made;
    return folder;
}

void BM_ExpandAndDrawWideFolder(benchmark::State& state)
{
    const QString path = WideFolder().path();
    for (auto _ : state) {
        FolderTreeModel model;
        model.addRoot(path, path, {});
        QTreeView view;
        view.setUniformRowHeights(true);
        view.setModel(&model);
        view.resize(400, 600);
        view.show();
        view.expand(model.index(0, 0));
        QApplication::processEvents();
        view.repaint();
        benchmark::DoNotOptimize(model.rowCount(model.index(0, 0)));
    }
}
BENCHMARK(BM_ExpandAndDrawWideFolder)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
