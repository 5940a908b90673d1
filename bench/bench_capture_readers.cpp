// Capture dates of 1,000 photos through the own reader and through exiv2: the same JPEGs and
// TIFFs through both (same format; exiv2 called here as the plugin calls it, on the mapped
// file, with the image type found by content), and the plugin on the formats only it reads
// (HEIC, XMP sidecars beside photos without EXIF), to hold against the own reader on JPEG. The photos are
// copies of real samples: ../shared/corpus/jpeg (those with an original date) and tiff/exiv2-Reagan.tiff, or
// tests/metatags/corpus without it; the HEIC is tests/metatags/corpus/gen-heifenc-photo.heic. The plugin is
// loaded before timing.

#include "metatags/CaptureFields.h"
#include "util/FileNameCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 1000;

QStringList g_jpegs;
QStringList g_tiffs;
QStringList g_heics;
QStringList g_withSidecars;

// kFiles copies, cycling through the samples.
QStringList copies(const QStringList& sources, const QString& folder, const QString& extension)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < kFiles && !sources.isEmpty(); ++i) {
        const QString path = folder + u"/photo_"_s + QString::number(i).rightJustified(4, u'0') + extension;
        if (!QFile::copy(sources[i % sources.size()], path))
            std::abort();
        paths.append(path);
    }
    return paths;
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
}

// Photos without EXIF, each with the sidecar a raw developer writes beside it.
QStringList withSidecars(const QString& folder)
{
    QDir().mkpath(folder);
    const QByteArray sidecar = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                               "<rdf:Description rdf:about=\"\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" "
                               "exif:DateTimeOriginal=\"2019-07-04T21:15:30.45+02:00\"/>\n"
                               "</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>\n";
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        const QString base = folder + u"/photo_"_s + QString::number(i).rightJustified(4, u'0');
        write(base + u".jpg"_s, QByteArray("\xFF\xD8\xFF\xD9", 4));
        write(base + u".xmp"_s, sidecar);
        paths.append(base + u".jpg"_s);
    }
    return paths;
}

// The five dates the capture fields hold, read by exiv2 from the mapped file.
CaptureFields readWithExiv2(const QString& path)
{
    static const char* const keys[] = {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized",
                                       "Exif.Photo.SubSecTimeOriginal", "Exif.Photo.OffsetTimeOriginal",
                                       "Exif.Image.DateTime"};
    CaptureFields fields;
    const int fd = open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (fd < 0 || fstat(fd, &status) != 0)
        std::abort();
    void* data = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    try {
        const auto image =
            Exiv2::ImageFactory::open(static_cast<const Exiv2::byte*>(data), long(status.st_size));
        image->readMetadata();
        QString* const targets[] = {&fields.DateTimeOriginal, &fields.DateTimeDigitized,
                                    &fields.SubSecTimeOriginal, &fields.OffsetTimeOriginal, &fields.DateTime};
        for (int i = 0; i < 5; ++i) {
            const auto found = image->exifData().findKey(Exiv2::ExifKey(keys[i]));
            if (found != image->exifData().end())
                *targets[i] = QString::fromStdString(found->toString());
        }
    } catch (const std::exception&) {
    }
    munmap(data, size_t(status.st_size));
    return fields;
}

template <CaptureFields (*Read)(const QString&)>
void readAll(benchmark::State& state, const QStringList& paths)
{
    for (const QString& path : paths) // the files are in the page cache before timing
        benchmark::DoNotOptimize(Read(path));
    for (auto _ : state) {
        for (const QString& path : paths)
            benchmark::DoNotOptimize(Read(path));
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}

void BM_OwnReaderJpeg(benchmark::State& state) { readAll<&ReadCaptureFields>(state, g_jpegs); }
void BM_Exiv2Jpeg(benchmark::State& state) { readAll<&readWithExiv2>(state, g_jpegs); }
void BM_OwnReaderTiff(benchmark::State& state) { readAll<&ReadCaptureFields>(state, g_tiffs); }
void BM_Exiv2Tiff(benchmark::State& state) { readAll<&readWithExiv2>(state, g_tiffs); }
// Through ReadCaptureFields, as the tags read them: it routes these files to the library.
void BM_LibraryReaderHeic(benchmark::State& state) { readAll<&ReadCaptureFields>(state, g_heics); }
void BM_LibraryReaderSidecar(benchmark::State& state) { readAll<&ReadCaptureFields>(state, g_withSidecars); }

BENCHMARK(BM_OwnReaderJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Exiv2Jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OwnReaderTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Exiv2Tiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryReaderHeic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryReaderSidecar)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const QString project = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/.."_s;
    QString shared = project + u"/../shared/corpus"_s;
    if (!QDir(shared).exists())
        shared = project + u"/../../shared/corpus"_s; // from a worktree
    const QString copied = project + u"/tests/metatags/corpus"_s;
    const bool haveShared = QDir(shared).exists();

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
    g_heics = copies({copied + u"/gen-heifenc-photo.heic"_s}, dir.path() + u"/heic"_s, u".heic"_s);
    g_withSidecars = withSidecars(dir.path() + u"/sidecars"_s);
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    try {
        if (ReadCaptureFields(g_heics.first()).DateTimeOriginal.isEmpty())
            std::fprintf(stderr, "the library read no date from %s\n", qPrintable(g_heics.first()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr,
                 "%lld JPEGs from %lld photos, %lld TIFFs, %lld HEICs, %lld photos with sidecars, under %s\n",
                 qint64(g_jpegs.size()), qint64(photos.size()), qint64(g_tiffs.size()),
                 qint64(g_heics.size()), qint64(g_withSidecars.size()), qPrintable(dir.path()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
