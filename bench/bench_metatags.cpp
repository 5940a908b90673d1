// Expansion per name: the common case of a name without tags, and names with tags of the
// directory entry and of a reader, over one real file.
#include "metatags/MetaTagExpansion.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString& sampleFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.path() + u"/sample.mp3"_s;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray(4096, 'x')) != 4096)
            std::abort();
        return file;
    }();
    return path;
}

void expand(benchmark::State& state, const QString& name)
{
    const QString& path = sampleFile();
    const MetaTagOptions options;
    for (auto _ : state) {
        QString newName = name;
        ExpandMetaTags(newName, path, options);
        benchmark::DoNotOptimize(newName);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ExpandNoTags(benchmark::State& state)
{
    expand(state, u"Some Artist - Some Title (2006) [remastered].mp3"_s);
}

void BM_ExpandColonsButNoTags(benchmark::State& state)
{
    expand(state, u"Ratio 16:9 - part 1:2 - note:text.mp3"_s);
}

void BM_ExpandEntryTags(benchmark::State& state)
{
    expand(state, u":File_FolderName: - :File_SizeKB: - :File_DateModified:.mp3"_s);
}

void BM_ExpandSignatureTags(benchmark::State& state)
{
    expand(state, u"file.:FileSig_Extension: (:FileSig_Description:)"_s);
}

} // namespace

BENCHMARK(BM_ExpandNoTags);
BENCHMARK(BM_ExpandColonsButNoTags);
BENCHMARK(BM_ExpandEntryTags);
BENCHMARK(BM_ExpandSignatureTags);

BENCHMARK_MAIN();
