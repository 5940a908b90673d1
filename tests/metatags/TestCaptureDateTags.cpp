// Capture dates of real photos and videos. The expected values are those an independent
// EXIF tool reports for the same files (DateTimeOriginal, CreateDate, ModifyDate,
// SubSecTimeOriginal, OffsetTimeOriginal; CreateDate of the movie header).

#include "metatags/CaptureDateTags.h"
#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"
#include "util/DateTimeFormat.h"
#include "util/FileLookups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdlib>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList captureValues(const QString& path, const MetaTagOptions& options)
{
    TCaptureDateReader reader;
    QStringList values;
    for (TMetaTagType tag : {TMetaTagType::EXIF_DateTaken, TMetaTagType::EXIF_DateTakenSource,
                             TMetaTagType::EXIF_DateSubSec, TMetaTagType::EXIF_DateOffset})
        values.append(reader.Value(tag, path, options));
    return values;
}

QString modifiedText(const QString& path, const MetaTagOptions& options)
{
    return FormatDateTime(options.DateTimeFormat, StatItem(path, StatTimes::Convert)->modified,
                          options.Locale);
}

QByteArray box(const char* type, const QByteArray& contents)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(8 + contents.size()), bytes.data());
    return bytes + QByteArray(type, 4) + contents;
}

// A movie header of version 0 (32-bit times) or 1 (64-bit), the rest zeros.
QByteArray movieHeader(int version, quint64 created)
{
    QByteArray contents(version == 1 ? 108 : 96, '\0');
    contents[0] = char(version);
    if (version == 1)
        qToBigEndian<quint64>(created, contents.data() + 4);
    else
        qToBigEndian<quint32>(quint32(created), contents.data() + 4);
    return box("mvhd", contents);
}

// A JPEG whose EXIF block holds IFD0 with DateTime and the Exif sub-directory with the
// given ASCII entries, little-endian.
QByteArray jpegWithExif(const QByteArray& dateTime, const QList<std::pair<quint16, QByteArray>>& exifEntries)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    QByteArray data;
    const auto entry = [&](QByteArray& ifd, quint16 tag, quint16 type, quint32 count, quint32 value) {
        char bytes[12];
        qToLittleEndian<quint16>(tag, bytes);
        qToLittleEndian<quint16>(type, bytes + 2);
        qToLittleEndian<quint32>(count, bytes + 4);
        qToLittleEndian<quint32>(value, bytes + 8);
        ifd.append(bytes, 12);
    };
    const quint32 ifd0Size = 2 + 2 * 12 + 4;
    const quint32 exifAt = 8 + ifd0Size;
    const quint32 exifSize = 2 + quint32(exifEntries.size()) * 12 + 4;
    quint32 dataAt = exifAt + exifSize;
    QByteArray ifd0("\x02\0", 2);
    entry(ifd0, 0x0132, 2, quint32(dateTime.size() + 1), dataAt);
    data += dateTime + '\0';
    entry(ifd0, 0x8769, 4, 1, exifAt);
    ifd0 += QByteArray(4, '\0');
    QByteArray exif(2, '\0');
    qToLittleEndian<quint16>(quint16(exifEntries.size()), exif.data());
    for (const auto& [tag, text] : exifEntries) {
        // Up to four bytes stand in the entry itself.
        const QByteArray value = text + '\0';
        if (value.size() <= 4) {
            entry(exif, tag, 2, quint32(value.size()), 0);
            exif.replace(exif.size() - 4, value.size(), value);
            continue;
        }
        entry(exif, tag, 2, quint32(value.size()), dataAt + quint32(data.size()));
        data += value;
    }
    exif += QByteArray(4, '\0');
    const QByteArray block = QByteArray("Exif\0\0", 6) + tiff + ifd0 + exif + data;
    QByteArray app1("\xFF\xE1\0\0", 4);
    qToBigEndian<quint16>(quint16(block.size() + 2), app1.data() + 2);
    return QByteArray("\xFF\xD8", 2) + app1 + block + QByteArray("\xFF\xD9", 2);
}

} // namespace

class TestCaptureDateTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void photos_data();
    void photos();
    void movies_data();
    void movies();
    void fallsBackFieldByField();
    void clockShiftLeavesFileDatesAlone();
};

// Movie times are universal; a fixed zone makes their local time the same everywhere.
void TestCaptureDateTags::initTestCase()
{
    qputenv("TZ", "EST5");
    tzset();
}

void TestCaptureDateTags::cleanupTestCase()
{
    qunsetenv("TZ");
    tzset();
}

void TestCaptureDateTags::photos_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected"); // taken, its source, with sub-seconds, offset

    const auto local = [](const char* name, const QStringList& expected) {
        QTest::newRow(name) << ReaderCorpusFile(QLatin1StringView(name)) << expected;
    };
    local("exiftool-Apple.jpg",
          {u"2016-09-28 18.18.05"_s, u"DateTimeOriginal"_s, u"2016-09-28 18.18.05.813"_s, QString()});
    local("exiftool-Motorola.jpg",
          {u"2015-09-18 11.23.37"_s, u"DateTimeOriginal"_s, u"2015-09-18 11.23.37"_s, QString()});
    // TIFF files keep their first directory's DateTime; there is no EXIF sub-directory.
    local("exiftool-ExifTool.tif", {u"2004-02-20 08.07.49"_s, u"DateTime"_s, QString(), QString()});
    // "2004-07-13T21:23:44Z" is not an EXIF date, and the block has no other.
    local("exiv2-table.jpg", {QString(), u"FileModified"_s, QString(), QString()});
    local("libtiff-custom_dir_EXIF_GPS.tiff", {QString(), u"FileModified"_s, QString(), QString()});
    local("gen-png-named.jpg", {QString(), u"FileModified"_s, QString(), QString()});

    const QString shared = SharedCorpusFolder();
    if (shared.isEmpty())
        return;
    const auto corpus = [&](const char* name, const QStringList& expected) {
        QTest::newRow(name) << shared + u'/' + QLatin1StringView(name) << expected;
    };
    corpus("jpeg/exiftool-Google.jpg",
           {u"2023-10-06 22.53.51"_s, u"DateTimeOriginal"_s, u"2023-10-06 22.53.51.724"_s, u"+0200"_s});
    corpus("jpeg/pillow-ultrahdr.jpg",
           {u"2024-05-07 09.33.04"_s, u"DateTimeOriginal"_s, u"2024-05-07 09.33.04.046"_s, u"+0800"_s});
    corpus("jpeg/pillow-empty_gps_ifd.jpg",
           {u"2020-07-27 14.46.48"_s, u"DateTimeOriginal"_s, u"2020-07-27 14.46.48.780685"_s, QString()});
    // DateTimeDigitized and DateTime say 2004; the photo was taken in 2003.
    corpus("jpeg/exiftool-Sigma.jpg",
           {u"2003-11-27 10.31.34"_s, u"DateTimeOriginal"_s, u"2003-11-27 10.31.34"_s, QString()});
    corpus("jpeg/exiftool-NikonD2Hs.jpg",
           {u"2005-03-18 02.55.18"_s, u"DateTimeOriginal"_s, u"2005-03-18 02.55.18.16"_s, QString()});
    corpus("jpeg/exiv2-exiv2-bug1114.jpg",
           {u"2012-12-30 17.24.44"_s, u"DateTimeOriginal"_s, u"2012-12-30 17.24.44.80"_s, QString()});
    corpus("jpeg/exifsamples-exif-org_sanyo-vpcg250.jpg",
           {u"1998-01-01 00.00.00"_s, u"DateTimeOriginal"_s, u"1998-01-01 00.00.00"_s, QString()});
    corpus("jpeg/exiv2-DSC_3079.jpg",
           {u"2018-01-04 11.42.41"_s, u"DateTimeOriginal"_s, u"2018-01-04 11.42.41"_s, QString()});
    // XMP comes before the EXIF block, which holds only DateTime.
    corpus("jpeg/exifsamples-xmp_no_exif.jpg",
           {u"2014-09-22 10.56.35"_s, u"DateTime"_s, QString(), QString()});
    corpus("jpeg/exifsamples-tests_67-0_length_string.jpg",
           {u"2016-09-12 10.05.31"_s, u"DateTime"_s, QString(), QString()});
    corpus("jpeg/exiftool-Writer.jpg", {QString(), u"FileModified"_s, QString(), QString()});
    // A raw-style TIFF: its first directory says 2012, its EXIF sub-directory the capture.
    corpus("tiff/exiv2-Reagan.tiff",
           {u"2004-06-21 23.37.53"_s, u"DateTimeOriginal"_s, u"2004-06-21 23.37.53.06"_s, QString()});
    corpus("tiff/exiv2-test.tiff", {u"2009-04-26 12.38.18"_s, u"DateTime"_s, QString(), QString()});
    // The first bytes decide, not the name.
    corpus("magic/gen-tiff-MM-named.jpg", {u"2004-02-20 08.07.49"_s, u"DateTime"_s, QString(), QString()});
    // Second 70 is no time.
    corpus("tiff/pillow-tiff_16bit_RGB.tiff", {QString(), u"FileModified"_s, QString(), QString()});
}

void TestCaptureDateTags::photos()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);

    const MetaTagOptions options = ReaderTestOptions();
    if (expected[1] == u"FileModified"_s)
        expected[0] = modifiedText(path, options);
    QCOMPARE(captureValues(path, options), expected);
}

void TestCaptureDateTags::movies_data()
{
    QTest::addColumn<QString>("path"); // relative paths are made in the test from bytes
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("taken"); // in the test's zone, five hours west of Greenwich
    QTest::addColumn<QString>("source");

    // 2024-05-07 09:33:04 UTC, counted from 1904.
    const quint64 created = 1715074384ULL + 2082844800ULL;
    const QByteArray mp4Type = box("ftyp", QByteArray("mp42\0\0\0\0mp42isom", 16));
    QTest::newRow("phone MP4 made by a muxer") << ReaderCorpusFile(u"gen-ffmpeg-phone.mp4"_s) << QByteArray()
                                               << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("QuickTime movie made by a muxer")
        << ReaderCorpusFile(u"gen-ffmpeg-phone.mov"_s) << QByteArray() << u"2019-12-31 18.59.30"_s
        << u"CreationTime"_s;
    QTest::newRow("64-bit header times") << u"v1.mp4"_s << mp4Type + box("moov", movieHeader(1, created))
                                         << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("header after the data, as cameras write it")
        << u"late.mov"_s
        << box("wide", {}) + box("mdat", QByteArray(300, 'x'))
               + box("moov", box("udta", {}) + movieHeader(0, created))
        << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("a time never set")
        << u"unset.mp4"_s << mp4Type + box("moov", movieHeader(0, 0)) << QString() << u"FileModified"_s;
    QTest::newRow("a header cut short")
        << u"cut.mp4"_s << mp4Type + box("moov", movieHeader(0, created)).left(40) << QString()
        << u"FileModified"_s;
}

void TestCaptureDateTags::movies()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(QString, taken);
    QFETCH(QString, source);

    QTemporaryDir dir;
    if (!content.isEmpty())
        path = WriteTestFile(dir.path(), path, content);
    const MetaTagOptions options = ReaderTestOptions();
    if (source == u"FileModified"_s)
        taken = modifiedText(path, options);
    const QStringList values = captureValues(path, options);
    QCOMPARE(values[0], taken);
    QCOMPARE(values[1], source);
}

void TestCaptureDateTags::fallsBackFieldByField()
{
    QTemporaryDir dir;
    const MetaTagOptions options = ReaderTestOptions();
    // A camera that wrote zeros for the original date still has the digitized one.
    const QString digitized =
        WriteTestFile(dir.path(), u"a.jpe"_s,
                      jpegWithExif("2010:01:02 03:04:05",
                                   {{0x9003, "0000:00:00 00:00:00"}, {0x9004, "2009:12:31 23:59:58"}}));
    QCOMPARE(captureValues(digitized, options),
             (QStringList{u"2009-12-31 23.59.58"_s, u"DateTimeDigitized"_s, QString(), QString()}));
    // Sub-seconds and offset stand beside the original date, which they belong to.
    const QString burst =
        WriteTestFile(dir.path(), u"b"_s,
                      jpegWithExif("2010:01:02 03:04:05",
                                   {{0x9003, "2010:01:02 03:04:00"}, {0x9291, "07"}, {0x9011, "-03:30"}}));
    QCOMPARE(captureValues(burst, options), (QStringList{u"2010-01-02 03.04.00"_s, u"DateTimeOriginal"_s,
                                                         u"2010-01-02 03.04.00.07"_s, u"-0330"_s}));
}

void TestCaptureDateTags::clockShiftLeavesFileDatesAlone()
{
    QTemporaryDir dir;
    MetaTagOptions options = ReaderTestOptions();
    options.ClockShiftMinutes = 24 * 60 + 30; // the camera was a day and half an hour behind
    const QString photo =
        WriteTestFile(dir.path(), u"p.jpg"_s,
                      jpegWithExif("2010:01:02 03:04:05", {{0x9003, "2024:02:28 23:45:00"}, {0x9291, "5"}}));
    QCOMPARE(captureValues(photo, options), (QStringList{u"2024-03-01 00.15.00"_s, u"DateTimeOriginal"_s,
                                                         u"2024-03-01 00.15.00.5"_s, QString()}));
    const QString other = WriteTestFile(dir.path(), u"n.txt"_s, "no dates");
    QCOMPARE(captureValues(other, options),
             (QStringList{modifiedText(other, options), u"FileModified"_s, QString(), QString()}));
}

QTEST_GUILESS_MAIN(TestCaptureDateTags)
#include "TestCaptureDateTags.moc"
