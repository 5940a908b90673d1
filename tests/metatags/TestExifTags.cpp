#include "metatags/ExifJpegInfo.h"
#include "metatags/ExifTags.h"
#include "util/DateTimeFormat.h"
#include "util/MorvaneError.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Entry
{
    quint16 Tag;
    quint16 Type;
    quint32 Count;
    QByteArray Data; // four bytes or fewer stand in the entry, longer data after the directory
};

Entry ascii(quint16 tag, const QByteArray& text) { return {tag, 2, quint32(text.size()), text}; }

/// A TIFF block (header and directories) as EXIF carries it. Directory 0 is IFD0; an entry
/// with tag 0x8769 or 0x8825 and no data points at the next unclaimed directory of the list.
class TiffBlock
{
public:
    explicit TiffBlock(bool bigEndian) : m_bigEndian(bigEndian) {}

    TiffBlock& directory(QList<Entry> entries)
    {
        m_directories.append(entries);
        return *this;
    }

    /// IFD0 links to this offset as its next directory (a loop, or one out of bounds).
    TiffBlock& nextDirectory(quint32 offset)
    {
        m_next = offset;
        return *this;
    }

    QByteArray bytes() const
    {
        QByteArray out = m_bigEndian ? "MM" : "II";
        out += word(42);
        out += longWord(8);
        QList<qsizetype> starts;
        qsizetype at = 8;
        for (const QList<Entry>& entries : m_directories) {
            starts.append(at);
            at += 2 + 12 * entries.size() + 4;
            for (const Entry& entry : entries)
                at += entry.Data.size() > 4 ? entry.Data.size() : 0;
        }
        for (qsizetype d = 0; d < m_directories.size(); ++d) {
            const QList<Entry>& entries = m_directories[d];
            qsizetype data = starts[d] + 2 + 12 * entries.size() + 4;
            QByteArray tail;
            out += word(quint16(entries.size()));
            qsizetype pointed = d + 1;
            for (const Entry& entry : entries) {
                out += word(entry.Tag) + word(entry.Type) + longWord(entry.Count);
                if ((entry.Tag == 0x8769 || entry.Tag == 0x8825) && entry.Data.isEmpty()) {
                    out += longWord(quint32(starts[pointed++]));
                } else if (entry.Data.size() > 4) {
                    out += longWord(quint32(data));
                    tail += entry.Data;
                    data += entry.Data.size();
                } else {
                    out += entry.Data.leftJustified(4, '\0');
                }
            }
            out += longWord(d == 0 ? m_next : 0);
            out += tail;
        }
        return out;
    }

    QByteArray word(quint16 value) const
    {
        QByteArray b(2, '\0');
        m_bigEndian ? qToBigEndian(value, b.data()) : qToLittleEndian(value, b.data());
        return b;
    }

    QByteArray longWord(quint32 value) const
    {
        QByteArray b(4, '\0');
        m_bigEndian ? qToBigEndian(value, b.data()) : qToLittleEndian(value, b.data());
        return b;
    }

private:
    bool m_bigEndian;
    QList<QList<Entry>> m_directories;
    quint32 m_next = 0;
};

QByteArray segment(quint8 marker, const QByteArray& payload)
{
    QByteArray out("\xFF");
    out += char(marker);
    out += char((payload.size() + 2) >> 8);
    out += char((payload.size() + 2) & 0xFF);
    return out + payload;
}

QByteArray exifSegment(const QByteArray& tiff) { return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff); }

/// SOI, the given segments, then a scan as a real JPEG has it.
QByteArray jpeg(const QByteArray& segments)
{
    return QByteArray("\xFF\xD8") + segments + segment(0xDA, QByteArray(10, '\x01')) + QByteArray(40, '\x55')
           + QByteArray("\xFF\xD9");
}

const QByteArray kMake("Canon\0  ", 8);
const QByteArray kModel("EOS 40D");
const QByteArray kDate("2006:11:08 14:30:00", 20);
const QString kDateValue = u"2006-11-08 14.30.00"_s;

TiffBlock photo(bool bigEndian)
{
    TiffBlock block(bigEndian);
    block.directory({ascii(0x010F, kMake), ascii(0x0110, kModel), {0x8769, 4, 1, {}}})
        .directory({ascii(0x9003, kDate)});
    return block;
}

QByteArray floatEntry(const TiffBlock& block) { return block.longWord(0x3F800000); }

} // namespace

class TestExifTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void values_data();
    void values();
    void directoryLines();
    void readsStayInTheBlock();
    void onlyTheFirstLineOfANameIsMade();
    void overlappingDirectoriesAreBounded();
    void parseDate_data();
    void parseDate();
    void unopenableJpegRaises();
    void corpusFiles_data();
    void corpusFiles();

private:
    QTemporaryDir m_dir;
};

void TestExifTags::values_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("make"); // the model is "EOS 40D" wherever the make is found
    QTest::addColumn<QString>("date");

    const QByteArray xmp = segment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>");
    TiffBlock withFloat(false);
    withFloat
        .directory({{0x011A, 11, 1, floatEntry(withFloat)},
                    ascii(0x010F, kMake),
                    ascii(0x0110, kModel),
                    {0x8769, 4, 1, {}}})
        .directory({{0x9204, 12, 1, QByteArray(8, '\0')}, ascii(0x9003, kDate)});
    TiffBlock unknownType(false);
    unknownType.directory({{0x0100, 99, 1, {}}, ascii(0x010F, kMake)});
    TiffBlock brokenGps(true);
    brokenGps.directory({ascii(0x010F, kMake), ascii(0x0110, kModel), {0x8769, 4, 1, {}}, {0x8825, 4, 1, {}}})
        .directory({ascii(0x9003, kDate)})
        .directory({{0x0002, 99, 3, {}}});
    TiffBlock pastTheEnd(false);
    pastTheEnd.directory(
        {ascii(0x010F, kMake), ascii(0x0110, kModel), {0x011A, 5, 1, pastTheEnd.longWord(60000)}});
    TiffBlock farExif(false);
    farExif.directory({ascii(0x010F, kMake), ascii(0x0110, kModel), {0x8769, 4, 1, farExif.longWord(70000)}});
    TiffBlock loop(false);
    loop.directory({ascii(0x010F, kMake), ascii(0x0110, kModel)}).nextDirectory(8);
    const QByteArray good = jpeg(exifSegment(photo(false).bytes()));

    QTest::newRow("little-endian block") << u"a.jpg"_s << good << u"Canon"_s << kDateValue;
    QTest::newRow("big-endian block reads the same")
        << u"a.jpg"_s << jpeg(exifSegment(photo(true).bytes())) << u"Canon"_s << kDateValue;
    QTest::newRow("upper-case .JPEG") << u"a.JPEG"_s << good << u"Canon"_s << kDateValue;
    QTest::newRow(".jpe is not a JPEG here") << u"a.jpe"_s << good << QString() << QString();
    QTest::newRow("other segments before EXIF are skipped")
        << u"a.jpg"_s
        << jpeg(segment(0xE0, "JFIF\0\1\1") + segment(0xFE, "comment") + exifSegment(photo(false).bytes()))
        << u"Canon"_s << kDateValue;
    QTest::newRow("XMP before EXIF: the later APP1 is found")
        << u"a.jpg"_s << jpeg(xmp + exifSegment(photo(false).bytes())) << u"Canon"_s << kDateValue;
    QTest::newRow("float and double entries are passed over")
        << u"a.jpg"_s << jpeg(exifSegment(withFloat.bytes())) << u"Canon"_s << kDateValue;
    QTest::newRow("an unknown type in IFD0 blanks all three")
        << u"a.jpg"_s << jpeg(exifSegment(unknownType.bytes())) << QString() << QString();
    QTest::newRow("a broken GPS directory leaves the tags")
        << u"a.jpg"_s << jpeg(exifSegment(brokenGps.bytes())) << u"Canon"_s << kDateValue;
    QTest::newRow("an entry whose data lie past the end blanks all three")
        << u"a.jpg"_s << jpeg(exifSegment(pastTheEnd.bytes())) << QString() << QString();
    QTest::newRow("a directory chain that loops fails, and ends")
        << u"a.jpg"_s << jpeg(exifSegment(loop.bytes())) << QString() << QString();
    QTest::newRow("no EXIF segment") << u"a.jpg"_s << jpeg(segment(0xE0, "JFIF\0\1\1")) << QString()
                                     << QString();
    QTest::newRow("APP1 that claims EXIF with a bad byte order")
        << u"a.jpg"_s << jpeg(exifSegment("XX\0\x2A")) << QString() << QString();
    QTest::newRow("truncated inside the EXIF block")
        << u"a.jpg"_s << good.first(60) << QString() << QString();
    QTest::newRow("truncated before any APP1")
        << u"a.jpg"_s << QByteArray("\xFF\xD8\xFF\xE0\x01\x00", 6) << QString() << QString();
    QTest::newRow("start of image only") << u"a.jpg"_s << QByteArray("\xFF\xD8") << QString() << QString();
    QTest::newRow("empty file") << u"a.jpg"_s << QByteArray() << QString() << QString();
    QTest::newRow("not a JPEG") << u"a.jpg"_s << QByteArray("GIF89a....") << QString() << QString();

    // The Exif directory lies beyond the 64 KiB an EXIF segment can hold: only the date is lost.
    QTest::newRow("Exif directory out of bounds")
        << u"a.jpg"_s << jpeg(exifSegment(farExif.bytes())) << u"Canon"_s << QString();
}

void TestExifTags::values()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, make);
    QFETCH(QString, date);

    const QString path = WriteTestFile(m_dir.path(), name, content);
    TExifReader reader;
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Make, path, options), make);
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Model, path, options),
             make.isEmpty() ? QString() : u"EOS 40D"_s);
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Date, path, options), date);

    // The reader renders only the lines it needs; rendering all of them must agree.
    QStringList lines;
    if (!name.endsWith(u".jpe"_s))
        QCOMPARE(ReadExifList(path, lines), !make.isEmpty());
}

void TestExifTags::directoryLines()
{
    TiffBlock block(true);
    block
        .directory({{0x0112, 3, 1, block.word(6)},
                    {0x011A, 5, 1, block.longWord(72) + block.longWord(1)},
                    {0x9000, 7, 4, "0221"},
                    {0x0001, 1, 3, "\x01\x02\x03"},
                    {0x8769, 4, 1, {}},
                    {0x8825, 4, 1, {}},
                    {0x0201, 9, 1, block.longWord(quint32(-5))}})
        .directory({{0xA005, 4, 1, block.longWord(99999)}})
        .directory({{0x0000, 1, 4, "\x02\x02\x00\x00"}, {0x0099, 2, 2, "N"}});
    const QString path = WriteTestFile(m_dir.path(), u"lines.jpg"_s, jpeg(exifSegment(block.bytes())));
    QStringList lines;
    QVERIFY(ReadExifList(path, lines));
    const QStringList expected = {
        u"Orientation=6"_s,
        u"XResolution=72/1"_s,
        u"ExifVersion=30 32 32 31"_s,
        u"Tag 0001=1,2,3"_s,
        u"Interoperability IFD Pointer=[ ERROR ]"_s, // the sub-directory's lines stand where its pointer does
        u"GPSVersionID=2,2,0,0"_s,
        u"Tag 0099=N"_s,
        u"JPEGInterchangeFormat=-5"_s,
    };
    QCOMPARE(lines, expected);
}

void TestExifTags::readsStayInTheBlock()
{
    // A Make text claiming four gigabytes runs on past the segment: its read must stop where
    // the block's 65535 bytes end, not at the end of a file of any size.
    TiffBlock block(false);
    block.directory({{0x010F, 2, 0xFFFFFFFF, "Canon"}, ascii(0x0110, kModel)});
    QByteArray content = jpeg(exifSegment(block.bytes()));
    const qsizetype tiffHeader = 12; // SOI, APP1 marker and length, "Exif\0\0"
    const qsizetype blockEnd = tiffHeader + 65536;
    content += QByteArray(blockEnd - content.size(), 'A') + QByteArray(4096, 'B');
    const QString path = WriteTestFile(m_dir.path(), u"long.jpg"_s, content);

    const QString make = TExifReader().Value(TMetaTagType::EXIF_Make, path, ReaderTestOptions());
    QVERIFY(make.startsWith(u"Canon"_s));
    QVERIFY(make.endsWith(u'A'));
    QVERIFY(!make.contains(u'B'));
}

void TestExifTags::onlyTheFirstLineOfANameIsMade()
{
    TiffBlock block(true);
    QList<Entry> entries;
    for (int i = 0; i < 50; ++i)
        entries.append(ascii(0x010F, "Maker number " + QByteArray::number(i)));
    entries.append(ascii(0x0110, kModel));
    block.directory(entries);
    const QString path = WriteTestFile(m_dir.path(), u"makes.jpg"_s, jpeg(exifSegment(block.bytes())));

    QStringList lines;
    QVERIFY(ReadExifList(path, lines, {u"Make"_s, u"Model"_s}));
    QCOMPARE(lines, QStringList({u"Make=Maker number 0"_s, u"Model=EOS 40D"_s}));
    QCOMPARE(TExifReader().Value(TMetaTagType::EXIF_Make, path, ReaderTestOptions()), u"Maker number 0"_s);
}

void TestExifTags::overlappingDirectoriesAreBounded()
{
    // IFD0 holds 1500 pointers to Exif directories that start one entry apart in one run of
    // records, each directory claiming 2048 entries: every offset is new, yet reading them
    // all would take three million entries out of 60 KB.
    const TiffBlock helper(true);
    const int pointers = 1500;
    const int claimed = 2048;
    const quint32 records = 8 + 2 + 12 * pointers + 4;
    QByteArray tiff = "MM" + helper.word(42) + helper.longWord(8) + helper.word(pointers);
    for (int k = 1; k <= pointers; ++k)
        tiff +=
            helper.word(0x8769) + helper.word(4) + helper.longWord(1) + helper.longWord(records + 12 * k - 2);
    tiff += helper.longWord(0);
    // Orientation=0, whose value's last word is the entry count of the directory after it.
    for (int k = 0; k < pointers + claimed; ++k)
        tiff += helper.word(0x0112) + helper.word(3) + helper.longWord(1) + helper.longWord(claimed);
    QCOMPARE(quint32(tiff.size()), records + 12 * (pointers + claimed));
    QVERIFY(tiff.size() < 65000);
    const QString path = WriteTestFile(m_dir.path(), u"overlap.jpg"_s, jpeg(exifSegment(tiff)));

    QStringList lines;
    QVERIFY(!ReadExifList(path, lines));
    QVERIFY2(lines.size() <= 65536 / 12, qPrintable(QString::number(lines.size())));
}

void TestExifTags::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("date and time") << u"2006:11:08 14:30:00"_s << u"2006-11-08 14.30.00"_s;
    QTest::newRow("time is optional") << u"2006:11:08"_s << u"2006-11-08 00.00.00"_s;
    QTest::newRow("blanks around") << u" 1998:01:01 00:00:00 "_s << u"1998-01-01 00.00.00"_s;
    QTest::newRow("all zeros") << u"0000:00:00 00:00:00"_s << QString();
    QTest::newRow("all blanks") << u"    :  :     :  :  "_s << QString();
    QTest::newRow("seconds past 59") << u"2017:08:21 15:08:70"_s << QString();
    QTest::newRow("February 30th") << u"2006:02:30 10:00:00"_s << QString();
    QTest::newRow("ISO form is not EXIF") << u"2004-07-13T21:23:44Z"_s << QString();
    QTest::newRow("text") << u"N13-String-13_ttttt"_s << QString();
}

void TestExifTags::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<TDateTime> date = ParseExifDate(text);
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(date ? FormatDateTime(options.DateTimeFormat, *date, options.Locale) : QString(), expected);
}

void TestExifTags::unopenableJpegRaises()
{
    TExifReader reader;
    QVERIFY_THROWS_EXCEPTION(MorvaneError, reader.Value(TMetaTagType::EXIF_Make,
                                                        m_dir.path() + u"/gone.jpg"_s, ReaderTestOptions()));
    // TIFF files go through libtiff, which reports nothing.
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Make, m_dir.path() + u"/gone.tif"_s, ReaderTestOptions()),
             QString());
}

void TestExifTags::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("date");

    QTest::newRow("Apple") << u"exiftool-Apple.jpg"_s << u"Apple"_s << u"iPhone 7"_s
                           << u"2016-09-28 18.18.05"_s;
    QTest::newRow("floats in the maker note")
        << u"exiftool-Motorola.jpg"_s << u"Motorola"_s << u"XT1575"_s << u"2015-09-18 11.23.37"_s;
    QTest::newRow("APP13 and COM before APP0, ISO date in IFD0")
        << u"exiv2-table.jpg"_s << QString() << QString() << QString();
    QTest::newRow("big-endian TIFF: DateTime of IFD0")
        << u"exiftool-ExifTool.tif"_s << u"Canon"_s << u"Canon EOS DIGITAL REBEL"_s
        << u"2004-02-20 08.07.49"_s;
    QTest::newRow("TIFF with a float in IFD0 and DateTimeOriginal only in EXIF")
        << u"libtiff-custom_dir_EXIF_GPS.tiff"_s << QString() << QString() << QString();
}

void TestExifTags::corpusFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, date);

    const QString path = ReaderCorpusFile(file);
    TExifReader reader;
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Make, path, options), make);
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Model, path, options), model);
    QCOMPARE(reader.Value(TMetaTagType::EXIF_Date, path, options), date);
}

QTEST_GUILESS_MAIN(TestExifTags)
#include "TestExifTags.moc"
