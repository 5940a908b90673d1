// The three EXIF tags of 1,000 JPEGs and the six ID3 tags of 1,000 MP3s, read as the meta tag
// expansion reads them (one reader per file), and exiftool -DateTimeOriginal -Make -Model on
// the same JPEGs in one run for comparison. The files are copies of the real samples in
// ../shared/corpus (jpeg/ with EXIF, id3/*.mp3), or of tests/metatags/corpus without it.

#include "BenchCorpus.h"
#include "metatags/ExifTags.h"
#include "metatags/Id3Tags.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 1000;

QString g_jpegFolder;
QStringList g_jpegs;
QStringList g_mp3s;

QStringList samples(const QString& folder, const QStringList& patterns)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(patterns, QDir::Files, QDir::Name))
        paths.append(folder + u'/' + name);
    return paths;
}

// kFiles copies, cycling through the samples.
QStringList copies(const QStringList& sources, const QString& folder, const QString& extension)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles && !sources.isEmpty(); ++i) {
        const QString path = folder + u"/file_"_s + QString::number(i).rightJustified(4, u'0') + extension;
        QFile::copy(sources[i % sources.size()], path);
        paths.append(path);
    }
    return paths;
}

void BM_ExifThreeTags(benchmark::State& state)
{
    const MetaTagOptions options;
    for (auto _ : state) {
        for (const QString& path : g_jpegs) {
            TExifReader reader;
            for (TMetaTagType tag :
                 {TMetaTagType::EXIF_Date, TMetaTagType::EXIF_Make, TMetaTagType::EXIF_Model})
                benchmark::DoNotOptimize(reader.Value(tag, path, options));
        }
    }
    state.SetItemsProcessed(state.iterations() * g_jpegs.size());
}

void BM_Id3SixTags(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : g_mp3s) {
            TId3Reader reader;
            for (int tag = int(TMetaTagType::ID3_Artist); tag <= int(TMetaTagType::ID3_TrackNo); ++tag)
                benchmark::DoNotOptimize(reader.Value(TMetaTagType(tag), path, MetaTagOptions()));
        }
    }
    state.SetItemsProcessed(state.iterations() * g_mp3s.size());
}

void BM_ExiftoolThreeTags(benchmark::State& state)
{
    if (std::system("command -v exiftool >/dev/null") != 0) {
        state.SkipWithError("exiftool is not installed (Debian: libimage-exiftool-perl)");
        return;
    }
    const std::string command =
        "exiftool -q -q -DateTimeOriginal -Make -Model '" + g_jpegFolder.toStdString() + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("exiftool failed");
    }
    state.SetItemsProcessed(state.iterations() * g_jpegs.size());
}

BENCHMARK(BM_ExifThreeTags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Id3SixTags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExiftoolThreeTags)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    const QString shared = SharedCorpus();
    const QString copied = CopiedCorpus();
    const bool haveShared = !shared.isEmpty();
    const QString jpegSamples = haveShared ? shared + u"/jpeg"_s : copied;
    const QString mp3Samples = haveShared ? shared + u"/id3"_s : copied;

    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (!dir.isValid())
        return 1;
    // Only photos whose EXIF the reader finds, so every copy exercises the whole block.
    QStringList photos;
    for (const QString& path : samples(jpegSamples, {u"*.jpg"_s})) {
        TExifReader reader;
        if (!reader.Value(TMetaTagType::EXIF_Make, path, MetaTagOptions()).isEmpty())
            photos.append(path);
    }
    g_jpegFolder = dir.path() + u"/jpeg"_s;
    g_jpegs = copies(photos, g_jpegFolder, u".jpg"_s);
    g_mp3s = copies(samples(mp3Samples, {u"*.mp3"_s}), dir.path() + u"/mp3"_s, u".mp3"_s);
    std::fprintf(stderr, "%lld JPEGs from %lld photos, %lld MP3s, under %s\n", qint64(g_jpegs.size()),
                 qint64(photos.size()), qint64(g_mp3s.size()), qPrintable(dir.path()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
