// The one walk over JPEG segments that the EXIF tags, the capture dates and the image size
// share, each with its own view of the bytes between segments.

#include "metatags/JpegMarkers.h"
#include "support/TestFiles.h"
#include "util/FileReader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(JpegGaps)

namespace {

QByteArray segment(char marker, const QByteArray& contents)
{
    const int length = int(contents.size()) + 2;
    return QByteArray("\xFF", 1) + marker + char(length >> 8) + char(length & 0xFF) + contents;
}

const QByteArray kStart("\xFF\xD8", 2);
const QByteArray kExif = segment('\xE1', QByteArray("Exif\0\0II*\0\x08\0\0\0", 14));

} // namespace

class TestJpegMarkers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsExifBlock_data();
    void findsExifBlock();
    void decodersSkipStrayBytes();
};

void TestJpegMarkers::findsExifBlock_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<JpegGaps>("gaps");
    QTest::addColumn<qint64>("tiffHeader"); // -1: none found

    const QByteArray xmp = segment('\xE1', "http://ns.adobe.com/xap/1.0/\0<x/>");
    const QByteArray fill = kStart + "\xFF\xFF" + kExif;
    QTest::newRow("first segment") << kStart + kExif << JpegGaps::Refused << qint64(12);
    QTest::newRow("after XMP") << kStart + xmp + kExif << JpegGaps::Refused << qint64(12 + xmp.size());
    QTest::newRow("fill bytes refused") << fill << JpegGaps::Refused << qint64(-1);
    QTest::newRow("fill bytes passed over") << fill << JpegGaps::FillBytes << qint64(14);
    QTest::newRow("after the image data")
        << kStart + segment('\xDA', "\x01\x01\0") + kExif << JpegGaps::FillBytes << qint64(-1);
    QTest::newRow("segment past the end") << kStart + kExif.left(6) << JpegGaps::FillBytes << qint64(-1);
    QTest::newRow("no JPEG") << QByteArray("II*\0") + kExif << JpegGaps::FillBytes << qint64(-1);
}

void TestJpegMarkers::findsExifBlock()
{
    QFETCH(QByteArray, content);
    QFETCH(JpegGaps, gaps);
    QFETCH(qint64, tiffHeader);

    QTemporaryDir dir;
    const FileReader file(WriteTestFile(dir.path(), u"p.jpg"_s, content));
    const std::optional<JpegExifBlock> block = FindJpegExifBlock(file, gaps);
    QCOMPARE(block ? block->tiffHeader : -1, tiffHeader);
    if (block)
        QCOMPARE(block->end, block->tiffHeader + 8);
}

void TestJpegMarkers::decodersSkipStrayBytes()
{
    QTemporaryDir dir;
    // Stray bytes, a stuffed 0xFF 0x00 and fill bytes before the frame header.
    const FileReader file(
        WriteTestFile(dir.path(), u"p.jpg"_s, kStart + QByteArray("ab\xFF\x00\xFF\xFF\xC0\x00\x02", 9)));
    JpegMarkers markers(file, JpegGaps::Skipped);
    QVERIFY(markers.startsImage());
    QCOMPARE(markers.next(), std::optional<quint8>(0xC0));
    QCOMPARE(markers.length(), std::optional<quint16>(2));
    markers.moveTo(markers.position() + 2);
    QCOMPARE(markers.next(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestJpegMarkers)
#include "TestJpegMarkers.moc"
