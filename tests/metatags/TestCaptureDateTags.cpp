// Capture dates of real photos and videos. The expected values are those an independent
// EXIF tool reports for the same files (DateTimeOriginal, CreateDate, ModifyDate,
// SubSecTimeOriginal, OffsetTimeOriginal; CreateDate of the movie header).

#include "metatags/CaptureDateTags.h"
#include "support/CaptureFixtures.h"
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

// A movie header of version 0 (32-bit times) or 1 (64-bit), the rest zeros.
QByteArray movieHeader(int version, quint64 created)
{
    QByteArray contents(version == 1 ? 108 : 96, '\0');
    contents[0] = char(version);
    if (version == 1)
        qToBigEndian<quint64>(created, contents.data() + 4);
    else
        qToBigEndian<quint32>(quint32(created), contents.data() + 4);
    return BoxBytes("mvhd", contents);
}

// The packet from its x:xmpmeta element on, the opening processing instruction left out.
QByteArray fromXmpMeta(const QByteArray& packet) { return packet.sliced(packet.indexOf("<x:xmpmeta")); }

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
    void isoImagesAndXmp_data();
    void isoImagesAndXmp();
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
    // A HEIC photo whose EXIF block stands in an item of its own.
    local("gen-heifenc-photo.heic",
          {u"2021-08-14 07.30.15"_s, u"DateTimeOriginal"_s, u"2021-08-14 07.30.15.250"_s, u"+0900"_s});
    // Item locations of version 1, with base offsets.
    local("gen-heifenc-64x48.heic",
          {u"2023-05-06 07.08.09"_s, u"DateTimeOriginal"_s, u"2023-05-06 07.08.09.5"_s, u"+0100"_s});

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
    corpus("magic/small-heif.heif", {QString(), u"FileModified"_s, QString(), QString()});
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
    const QByteArray mp4Type = BoxBytes("ftyp", QByteArray("mp42\0\0\0\0mp42isom", 16));
    QTest::newRow("phone MP4 made by a muxer") << ReaderCorpusFile(u"gen-ffmpeg-phone.mp4"_s) << QByteArray()
                                               << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("QuickTime movie made by a muxer")
        << ReaderCorpusFile(u"gen-ffmpeg-phone.mov"_s) << QByteArray() << u"2019-12-31 18.59.30"_s
        << u"CreationTime"_s;
    QTest::newRow("64-bit header times") << u"v1.mp4"_s << mp4Type + BoxBytes("moov", movieHeader(1, created))
                                         << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("header after the data, as cameras write it")
        << u"late.mov"_s
        << BoxBytes("wide", {}) + BoxBytes("mdat", QByteArray(300, 'x'))
               + BoxBytes("moov", BoxBytes("udta", {}) + movieHeader(0, created))
        << u"2024-05-07 04.33.04"_s << u"CreationTime"_s;
    QTest::newRow("a time never set")
        << u"unset.mp4"_s << mp4Type + BoxBytes("moov", movieHeader(0, 0)) << QString() << u"FileModified"_s;
    QTest::newRow("a header cut short")
        << u"cut.mp4"_s << mp4Type + BoxBytes("moov", movieHeader(0, created)).left(40) << QString()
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

void TestCaptureDateTags::isoImagesAndXmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("sidecarName"); // written beside it when not empty
    QTest::addColumn<QByteArray>("sidecar");
    QTest::addColumn<QStringList>("expected");

    const QByteArray burst =
        XmpPacket("exif:DateTimeOriginal=\"2019-07-04T21:15:30.45+02:00\" "
                  "xmp:CreateDate=\"2019-07-04T21:15:31\" xmp:ModifyDate=\"2020-01-01T10:00:00\"");
    const QByteArray noExif("\xFF\xD8\xFF\xD9", 4);
    QTest::newRow("CR3 raw") << u"IMG_0001.CR3"_s
                             << CanonRaw(
                                    {{0x010F, "Canon"}, {0x0132, "2022:03:04 05:06:07"}},
                                    {{0x9003, "2022:03:01 10:20:30"}, {0x9291, "42"}, {0x9011, "-05:00"}})
                             << QString() << QByteArray()
                             << QStringList{u"2022-03-01 10.20.30"_s, u"DateTimeOriginal"_s,
                                            u"2022-03-01 10.20.30.42"_s, u"-0500"_s};
    QTest::newRow("XMP file") << u"edits.xmp"_s << burst << QString() << QByteArray()
                              << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s,
                                             u"2019-07-04 21.15.30.45"_s, u"+0200"_s};
    QTest::newRow("XMP file that is an XML document")
        << u"IMG_2.CR3.xmp"_s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + fromXmpMeta(burst)
        << QString() << QByteArray()
        << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s, u"2019-07-04 21.15.30.45"_s,
                       u"+0200"_s};
    QTest::newRow("sidecar in place of the extension")
        << u"p.jpg"_s << noExif << u"p.xmp"_s << burst
        << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s, u"2019-07-04 21.15.30.45"_s,
                       u"+0200"_s};
    QTest::newRow("sidecar after the extension, creation date only")
        << u"q.jpg"_s << noExif << u"q.jpg.XMP"_s << XmpPacket("xmp:CreateDate=\"2018-02-03T04:05Z\"")
        << QStringList{u"2018-02-03 04.05.00"_s, u"DateTimeDigitized"_s, QString(), QString()};
    QTest::newRow("sidecar gives the original date a file lacks")
        << u"r.jpg"_s << JpegWithExif("2010:01:02 03:04:05", {}) << u"r.xmp"_s << burst
        << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s, u"2019-07-04 21.15.30.45"_s,
                       u"+0200"_s};
    QTest::newRow("the file's own original date wins over its sidecar")
        << u"s.jpg"_s << JpegWithExif("2010:01:02 03:04:05", {{0x9003, "2010:01:01 12:00:00"}}) << u"s.xmp"_s
        << burst
        << QStringList{u"2010-01-01 12.00.00"_s, u"DateTimeOriginal"_s, u"2010-01-01 12.00.00"_s, QString()};
    QTest::newRow("sidecar with the last change alone, as tiff:DateTime")
        << u"w.jpg"_s << noExif << u"w.xmp"_s
        << XmpPacket(
               "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" tiff:DateTime=\"2017-06-05T04:03:02+01:00\"")
        << QStringList{u"2017-06-05 04.03.02"_s, u"DateTime"_s, QString(), QString()};
    QTest::newRow("a name with a star is no mask for its sidecar")
        << u"a*.jpg"_s << noExif << u"ab.jpg.xmp"_s << burst
        << QStringList{QString(), u"FileModified"_s, QString(), QString()};
    QTest::newRow("a day without its time is no date")
        << u"t.jpg"_s << noExif << u"t.xmp"_s << XmpPacket("photoshop:DateCreated=\"2019-07-04\"")
        << QStringList{QString(), u"FileModified"_s, QString(), QString()};
    QTest::newRow("XMP dates as elements")
        << u"elements.xmp"_s
        << "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
           "xmlns:e=\"http://ns.adobe.com/exif/1.0/\" xmlns:t=\"http://ns.adobe.com/tiff/1.0/\">"
           "<t:DateTime>2021-01-01T08:00:00</t:DateTime>"
           "<e:DateTimeOriginal> 2020-12-31T23:59:59.9Z </e:DateTimeOriginal>"
           "</rdf:Description></rdf:RDF></x:xmpmeta>"_ba
        << QString() << QByteArray()
        << QStringList{u"2020-12-31 23.59.59"_s, u"DateTimeOriginal"_s, u"2020-12-31 23.59.59.9"_s,
                       u"+0000"_s};
    // The prefix a date is written with counts for nothing; its namespace decides.
    QTest::newRow("XMP whose exif prefix names another namespace, and a date in a comment")
        << u"other.xmp"_s
        << "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"><!-- "
           "<exif:DateTimeOriginal>2019-07-04T21:15:30</exif:DateTimeOriginal> --><rdf:Description "
           "xmlns:exif=\"http://example.org/elsewhere/\" exif:DateTimeOriginal=\"2018-01-01T00:00:00\"/>"
           "<rdf:Description exif:DateTimeDigitized=\"2017-02-02T02:02:02\"/></x:xmpmeta>"_ba
        << QString() << QByteArray()
        << QStringList{u"2017-02-02 02.02.02"_s, u"DateTimeDigitized"_s, QString(), QString()};
    QTest::newRow("XMP whose date is an entity of a document type")
        << u"entity.xmp"_s
        << "<?xml version=\"1.0\"?><!DOCTYPE x:xmpmeta [<!ENTITY d \"2019-07-04T21:15:30\">]>\n"
               + fromXmpMeta(XmpPacket("exif:DateTimeOriginal=\"&d;\""))
        << QString() << QByteArray() << QStringList{QString(), u"FileModified"_s, QString(), QString()};

    const QByteArray heicTiff =
        TiffStructure({{0x0132, "2021:02:03 04:05:06"}},
                      {{0x9003, "2021:02:01 10:20:30"}, {0x9291, "250"}, {0x9011, "+09:00"}});
    const QStringList heicDates{u"2021-02-01 10.20.30"_s, u"DateTimeOriginal"_s, u"2021-02-01 10.20.30.250"_s,
                                u"+0900"_s};
    const QStringList noDates{QString(), u"FileModified"_s, QString(), QString()};
    for (int version : {0, 1, 2}) {
        QTest::addRow("HEIC, item locations of version %d", version)
            << u"v.heic"_s << HeifPhoto(heicTiff, version, HeifExifPlace::InFile) << QString() << QByteArray()
            << heicDates;
    }
    QTest::newRow("HEIC whose EXIF stands in the meta box's own data")
        << u"idat.heic"_s << HeifPhoto(heicTiff, 1, HeifExifPlace::InItemData) << QString() << QByteArray()
        << heicDates;
    QTest::newRow("HEIC with XMP alone")
        << u"xmp.heic"_s << HeifPhoto({}, 1, HeifExifPlace::InFile, burst) << QString() << QByteArray()
        << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s, u"2019-07-04 21.15.30.45"_s,
                       u"+0200"_s};
    QTest::newRow("HEIC whose EXIF wins over its XMP")
        << u"both.heic"_s << HeifPhoto(heicTiff, 0, HeifExifPlace::InFile, burst) << QString() << QByteArray()
        << heicDates;
    QTest::newRow("HEIC with XMP where its EXIF lacks the original date")
        << u"gap.heic"_s
        << HeifPhoto(TiffStructure({{0x0132, "2021:02:03 04:05:06"}}), 2, HeifExifPlace::InItemData, burst)
        << QString() << QByteArray()
        << QStringList{u"2019-07-04 21.15.30"_s, u"DateTimeOriginal"_s, u"2019-07-04 21.15.30.45"_s,
                       u"+0200"_s};
    const QByteArray heic = HeifPhoto(heicTiff, 1, HeifExifPlace::InFile);
    const qsizetype mediaData = heic.indexOf("mdat") - 4;
    QByteArray toTheEnd = heic;
    toTheEnd.replace(mediaData, 4, QByteArray(4, '\0')); // size 0: the box runs to the end
    QTest::newRow("HEIC whose media data run to the end of the file")
        << u"end.heic"_s << toTheEnd << QString() << QByteArray() << heicDates;
    QTest::newRow("HEIC cut in its EXIF item")
        << u"cut.heic"_s << heic.left(heic.size() - 10) << QString() << QByteArray() << noDates;
    QTest::newRow("HEIC cut in its item table")
        << u"table.heic"_s << heic.left(heic.indexOf("iloc") + 20) << QString() << QByteArray() << noDates;
    QByteArray farHeader = heic;
    farHeader.replace(farHeader.indexOf("Exif\0\0") - 4, 4, "\xFF\xFF\xFF\xF0");
    QTest::newRow("HEIC whose TIFF header lies past its EXIF item")
        << u"far.heic"_s << farHeader << QString() << QByteArray() << noDates;
    QByteArray longMeta = heic;
    longMeta.replace(longMeta.indexOf("meta") - 4, 4, "\x7F\xFF\xFF\xFF");
    QTest::newRow("HEIC whose meta box claims more than the file")
        << u"long.heic"_s << longMeta << QString() << QByteArray() << noDates;
    // A 64-bit size: 1 where the size stands, the size after the type.
    const QByteArray raw = CanonRaw({{0x0132, "2022:03:04 05:06:07"}}, {{0x9003, "2022:03:01 10:20:30"}});
    const qsizetype movie = raw.indexOf("moov") - 4;
    QByteArray largeSize(8, '\0');
    qToBigEndian<quint64>(quint64(raw.size() - movie + 8), largeSize.data());
    QTest::newRow("CR3 with a 64-bit movie box size")
        << u"large.cr3"_s
        << raw.left(movie) + QByteArray("\0\0\0\1moov", 8) + largeSize + raw.sliced(movie + 8) << QString()
        << QByteArray()
        << QStringList{u"2022-03-01 10.20.30"_s, u"DateTimeOriginal"_s, u"2022-03-01 10.20.30"_s, QString()};
    QTest::newRow("CR3 cut in its maker's box")
        << u"cut.cr3"_s << raw.left(raw.indexOf("CMT2") + 20) << QString() << QByteArray() << noDates;
    QTest::newRow("broken HEIC") << u"u.heic"_s
                                 << BoxBytes("ftyp", "heic\0\0\0\0mif1heic") + BoxBytes("meta", "garbage")
                                 << QString() << QByteArray()
                                 << QStringList{QString(), u"FileModified"_s, QString(), QString()};
}

void TestCaptureDateTags::isoImagesAndXmp()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, sidecarName);
    QFETCH(QByteArray, sidecar);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    const QString path = WriteTestFile(dir.path(), name, content);
    if (!sidecarName.isEmpty())
        WriteTestFile(dir.path(), sidecarName, sidecar);
    const MetaTagOptions options = ReaderTestOptions();
    if (expected[1] == u"FileModified"_s)
        expected[0] = modifiedText(path, options);
    QCOMPARE(captureValues(path, options), expected);
}

void TestCaptureDateTags::fallsBackFieldByField()
{
    QTemporaryDir dir;
    const MetaTagOptions options = ReaderTestOptions();
    // A camera that wrote zeros for the original date still has the digitized one.
    const QString digitized =
        WriteTestFile(dir.path(), u"a.jpe"_s,
                      JpegWithExif("2010:01:02 03:04:05",
                                   {{0x9003, "0000:00:00 00:00:00"}, {0x9004, "2009:12:31 23:59:58"}}));
    QCOMPARE(captureValues(digitized, options),
             (QStringList{u"2009-12-31 23.59.58"_s, u"DateTimeDigitized"_s, QString(), QString()}));
    // Sub-seconds and offset stand beside the original date, which they belong to.
    const QString burst =
        WriteTestFile(dir.path(), u"b"_s,
                      JpegWithExif("2010:01:02 03:04:05",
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
                      JpegWithExif("2010:01:02 03:04:05", {{0x9003, "2024:02:28 23:45:00"}, {0x9291, "5"}}));
    QCOMPARE(captureValues(photo, options), (QStringList{u"2024-03-01 00.15.00"_s, u"DateTimeOriginal"_s,
                                                         u"2024-03-01 00.15.00.5"_s, QString()}));
    const QString other = WriteTestFile(dir.path(), u"n.txt"_s, "no dates");
    QCOMPARE(captureValues(other, options),
             (QStringList{modifiedText(other, options), u"FileModified"_s, QString(), QString()}));
}

QTEST_GUILESS_MAIN(TestCaptureDateTags)
#include "TestCaptureDateTags.moc"
