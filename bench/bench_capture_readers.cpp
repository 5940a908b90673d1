// Capture dates of 1,000 photos through the own reader, per format, to hold against JPEG:
// HEIC (the Exif item found through the meta box), CR3 (the maker's box in the movie box),
// photos without EXIF whose XMP sidecar gives the dates, and TIFF. The JPEGs are copies of real
// samples: ../shared/corpus/jpeg (those with an original date), or tests/metatags/corpus without
// it; the HEICs are tests/metatags/corpus/gen-heifenc-*.heic; the CR3 and sidecar layouts are
// the tests' fixtures.

#include "BenchCorpus.h"
#include "metatags/CaptureFields.h"
#include "support/CaptureFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 1000;

QStringList g_jpegs;
QStringList g_tiffs;
QStringList g_heics;
QStringList g_canonRaws;
QStringList g_withSidecars;

QString photoName(const QString& folder, int i)
{
    return folder + u"/photo_"_s + QString::number(i).rightJustified(4, u'0');
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
}

// kFiles copies, cycling through the samples.
QStringList copies(const QStringList& sources, const QString& folder, const QString& extension)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles && !sources.isEmpty(); ++i) {
        const QString path = photoName(folder, i) + extension;
        if (!QFile::copy(sources[i % sources.size()], path))
            std::abort();
        paths.append(path);
    }
    return paths;
}

QStringList written(const QByteArray& content, const QString& folder, const QString& extension)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        paths.append(photoName(folder, i) + extension);
        write(paths.last(), content);
    }
    return paths;
}

// Photos without EXIF, each with the sidecar a raw developer writes beside it.
QStringList withSidecars(const QString& folder)
{
    const QStringList photos = written(QByteArray("\xFF\xD8\xFF\xD9", 4), folder, u".jpg"_s);
    const QByteArray sidecar = XmpPacket("exif:DateTimeOriginal=\"2019-07-04T21:15:30.45+02:00\"");
    for (int i = 0; i < kFiles; ++i)
        write(photoName(folder, i) + u".xmp"_s, sidecar);
    return photos;
}

void readAll(benchmark::State& state, const QStringList& paths)
{
    for (const QString& path : paths) // the files are in the page cache before timing
        benchmark::DoNotOptimize(ReadCaptureFields(path));
    for (auto _ : state) {
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ReadCaptureFields(path));
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}

void BM_OwnReaderJpeg(benchmark::State& state) { readAll(state, g_jpegs); }
void BM_OwnReaderTiff(benchmark::State& state) { readAll(state, g_tiffs); }
void BM_OwnReaderHeic(benchmark::State& state) { readAll(state, g_heics); }
void BM_OwnReaderCr3(benchmark::State& state) { readAll(state, g_canonRaws); }
void BM_OwnReaderSidecar(benchmark::State& state) { readAll(state, g_withSidecars); }

BENCHMARK(BM_OwnReaderJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnReaderTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnReaderHeic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnReaderCr3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnReaderSidecar)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every copy must give its original date, or the bench would time a reader that gives up early.
bool allDated(const char* kind, const QStringList& paths)
{
    for (const QString& path : paths) {
        if (ReadCaptureFields(path).DateTimeOriginal.isEmpty()) {
            std::fprintf(stderr, "no original date in the %s %s\n", kind, qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QString shared = SharedCorpus();
    const QString copied = CopiedCorpus();
    const bool haveShared = !shared.isEmpty();

    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (!dir.isValid())
        return 1;
    // Only photos with an original date, so every copy is read to its EXIF sub-directory.
    QStringList photos;
    const QString jpegSamples = haveShared ? shared + u"/jpeg"_s : copied;
    for (const QString& name : QDir(jpegSamples).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name)) {
        const QString path = jpegSamples + u'/' + name;
        if (!ReadCaptureFields(path).DateTimeOriginal.isEmpty())
            photos.append(path);
    }
    const QString tiff =
        haveShared ? shared + u"/tiff/exiv2-Reagan.tiff"_s : copied + u"/exiftool-ExifTool.tif"_s;
    g_jpegs = copies(photos, dir.path() + u"/jpeg"_s, u".jpg"_s);
    g_tiffs = copies({tiff}, dir.path() + u"/tiff"_s, u".tif"_s);
    g_heics = copies({copied + u"/gen-heifenc-photo.heic"_s, copied + u"/gen-heifenc-64x48.heic"_s},
                     dir.path() + u"/heic"_s, u".heic"_s);
    g_canonRaws = written(CanonRaw({{0x010F, "Canon"}, {0x0132, "2022:03:04 05:06:07"}},
                                   {{0x9003, "2022:03:01 10:20:30"}, {0x9291, "42"}, {0x9011, "-05:00"}}),
                          dir.path() + u"/cr3"_s, u".CR3"_s);
    g_withSidecars = withSidecars(dir.path() + u"/sidecars"_s);
    if (!allDated("HEIC", g_heics) || !allDated("CR3", g_canonRaws) || !allDated("photo", g_withSidecars))
        return 1;
    std::fprintf(stderr,
                 "%lld JPEGs from %lld photos, %lld TIFFs, %lld HEICs, %lld CR3s, %lld photos with sidecars, "
                 "under %s\n",
                 qint64(g_jpegs.size()), qint64(photos.size()), qint64(g_tiffs.size()),
                 qint64(g_heics.size()), qint64(g_canonRaws.size()), qint64(g_withSidecars.size()),
                 qPrintable(dir.path()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
