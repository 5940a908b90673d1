#include "metatags/Id3Tags.h"
#include "metatags/Id3v1.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray syncsafe(quint32 n)
{
    const char bytes[4] = {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F),
                           char(n & 0x7F)};
    return QByteArray(bytes, 4);
}

QByteArray bigEndian(quint32 n, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((n >> (8 * i)) & 0xFF);
    return out;
}

enum class SizeForm { Proper, Plain }; // version 2.4 sizes written as plain numbers by some taggers

/// One frame of the given version: ID, size, flags (versions 3 and 4), content.
QByteArray frame(int version, const QByteArray& id, const QByteArray& content, char flags = 0,
                 SizeForm form = SizeForm::Proper)
{
    if (version == 2)
        return id + bigEndian(quint32(content.size()), 3) + content;
    const QByteArray size = version == 4 && form == SizeForm::Proper ? syncsafe(quint32(content.size()))
                                                                     : bigEndian(quint32(content.size()), 4);
    return id + size + QByteArray(1, '\0') + QByteArray(1, flags) + content;
}

QByteArray text(char encoding, const QByteArray& bytes) { return QByteArray(1, encoding) + bytes; }

QByteArray utf16(const QString& s, QStringEncoder::Encoding order) { return QStringEncoder(order)(s); }

/// A tag of the given version around the frames, with some zero padding, then audio bytes.
QByteArray id3v2(int version, const QByteArray& frames, quint32 extraSize = 0, char flags = 0)
{
    const QByteArray body = frames + QByteArray(20, '\0');
    return "ID3" + QByteArray(1, char(version)) + QByteArray(1, '\0') + QByteArray(1, flags)
           + syncsafe(quint32(body.size()) + extraSize) + body + QByteArray(64, '\xFF');
}

constexpr char kUnsynchronised = char(0x80);
constexpr char kExtendedHeader = 0x40;

/// The tag's bytes as a writer unsynchronises them: a zero after every 0xFF that a byte of
/// 0xE0 or more, a zero or the end follows.
QByteArray unsynchronised(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (quint8(bytes[i]) == 0xFF
            && (i + 1 == bytes.size() || quint8(bytes[i + 1]) >= 0xE0 || bytes[i + 1] == 0))
            out += '\0';
    }
    return out;
}

/// An ID3v1 tag; a track above 0 makes it version 1.1.
QByteArray id3v1(const QByteArray& title, const QByteArray& artist, quint8 genre, quint8 track = 0,
                 const QByteArray& comment = {})
{
    QByteArray tag = "TAG" + title.leftJustified(30, '\0', true) + artist.leftJustified(30, '\0', true)
                     + QByteArray("Album").leftJustified(30, '\0') + "1999"
                     + comment.leftJustified(30, '\0', true) + char(genre);
    if (track > 0) {
        tag[125] = 0;
        tag[126] = char(track);
    }
    return tag;
}

QByteArray lyrics3(const QByteArray& fields)
{
    const QByteArray block = "LYRICSBEGIN" + fields;
    return block + QByteArray::number(block.size()).rightJustified(6, '0') + "LYRICS200";
}

QByteArray lyricsField(const QByteArray& id, const QByteArray& value)
{
    return id + QByteArray::number(value.size()).rightJustified(5, '0') + value;
}

} // namespace

class TestId3Tags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void value_data();
    void value();
    void genreNames();
    void corpusFiles_data();
    void corpusFiles();

private:
    QTemporaryDir m_dir;
};

void TestId3Tags::value_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expected");

    const int title = int(TMetaTagType::ID3_Title);
    const int artist = int(TMetaTagType::ID3_Artist);
    const int album = int(TMetaTagType::ID3_Album);
    const int year = int(TMetaTagType::ID3_Year);
    const int genre = int(TMetaTagType::ID3_Genre);
    const int track = int(TMetaTagType::ID3_TrackNo);
    const QByteArray v1 = id3v1("Old title", "Old artist", 17, 5);

    QTest::newRow("v2.3 title") << id3v2(3, frame(3, "TIT2", text(0, "Song"))) << title << u"Song"_s;
    QTest::newRow("v2.2 frame names") << id3v2(2, frame(2, "TP1", text(0, "Band"))) << artist << u"Band"_s;
    QTest::newRow("v2.4 syncsafe frame size over 127")
        << id3v2(4, frame(4, "TXXX", QByteArray(200, 'x')) + frame(4, "TALB", text(0, "Record"))) << album
        << u"Record"_s;
    QTest::newRow("v2.4 sizes written as plain numbers")
        << id3v2(4, frame(4, "APIC", QByteArray(300, '\x10'), 0, SizeForm::Plain)
                        + frame(4, "TIT2", text(0, "Gloria"), 0, SizeForm::Plain))
        << title << u"Gloria"_s;
    QTest::newRow("picture of several kilobytes before the text")
        << id3v2(4, frame(4, "APIC", QByteArray(6000, '\x01')) + frame(4, "TPE1", text(0, "U2"))) << artist
        << u"U2"_s;
    QTest::newRow("empty v2 artist falls back to v1")
        << id3v2(3, frame(3, "TPE1", text(0, "")) + frame(3, "TIT2", text(0, "T"))) + v1 << artist
        << u"Old artist"_s;
    QTest::newRow("original artist stands in for the artist")
        << id3v2(3, frame(3, "TOPE", text(0, "First"))) << artist << u"First"_s;
    QTest::newRow("later frame replaces an earlier one")
        << id3v2(3, frame(3, "TIT2", text(0, "One")) + frame(3, "TIT2", text(0, "Two"))) << title << u"Two"_s;
    QTest::newRow("first of several zero-separated values")
        << id3v2(4, frame(4, "TPE1", text(0, QByteArray("piman\0jzig", 10)))) << artist << u"piman"_s;

    QTest::newRow("UTF-16 little-endian with BOM")
        << id3v2(3, frame(3, "TIT2", text(1, "\xFF\xFE" + utf16(u"Ёлка ÿ"_s, QStringEncoder::Utf16LE))))
        << title << u"Ёлка ÿ"_s;
    QTest::newRow("UTF-16 big-endian with BOM")
        << id3v2(3, frame(3, "TIT2", text(1, "\xFE\xFF" + utf16(u"Ёлка"_s, QStringEncoder::Utf16BE))))
        << title << u"Ёлка"_s;
    QTest::newRow("encoding 2: UTF-16 big-endian")
        << id3v2(4, frame(4, "TIT2", text(2, utf16(u"Żółw"_s, QStringEncoder::Utf16BE)))) << title
        << u"Żółw"_s;
    QTest::newRow("encoding 3: UTF-8")
        << id3v2(4, frame(4, "TIT2", text(3, u"Дождь"_s.toUtf8() + '\0'))) + v1 << title << u"Дождь"_s;
    QTest::newRow("encoding 0: Latin-1")
        << id3v2(3, frame(3, "TPE1", text(0, "Mot\xF6rhead"))) << artist << u"Motörhead"_s;
    QTest::newRow("unknown encoding is ignored")
        << id3v2(3, frame(3, "TIT2", text(7, "X"))) + v1 << title << u"Old title"_s;
    QTest::newRow("v2.4 unsynchronised frame with its data length")
        << id3v2(4, frame(4, "TIT2", syncsafe(7) + QByteArray("\x01\xFF\x00\xFEH\x00i\x00", 8), char(0x03)))
        << title << u"Hi"_s;
    // Taggers write the 6-byte form of version 2.3 (size 6 excludes itself) and the
    // syncsafe form of 2.4 (size 6 includes itself: one flag byte, no flags).
    QTest::newRow("v2.3 extended header is skipped")
        << id3v2(3, bigEndian(6, 4) + QByteArray(6, '\0') + frame(3, "TIT2", text(0, "Past")), 0,
                 kExtendedHeader)
               + v1
        << title << u"Past"_s;
    QTest::newRow("v2.4 extended header is skipped")
        << id3v2(4, syncsafe(6) + "\x01" + '\0' + frame(4, "TPE1", text(0, "Band")), 0, kExtendedHeader)
        << artist << u"Band"_s;
    QTest::newRow("extended header flag without the header")
        << id3v2(4, frame(4, "TPE1", text(0, "Band")), 0, kExtendedHeader) << artist << u"Band"_s;
    QTest::newRow("v2.3 unsynchronised tag") << id3v2(
        3, unsynchronised(frame(3, "TIT2", text(1, "\xFF\xFE" + utf16(u"ÿ-Hi"_s, QStringEncoder::Utf16LE)))),
        0, kUnsynchronised) << title << u"ÿ-Hi"_s;
    QTest::newRow("v2.3 unsynchronised frame size") << id3v2(
        3, unsynchronised(frame(3, "TXXX", QByteArray(0xFF, 'x')) + frame(3, "TALB", text(0, "\xFF\xE0"))), 0,
        kUnsynchronised) << album << u"ÿà"_s;
    QTest::newRow("v2.3 unsynchronised extended header")
        << id3v2(3,
                 unsynchronised(bigEndian(10, 4) + QByteArray("\x80\0\0\0\0\0\xFF\xFF\xFF\xFF", 10)
                                + frame(3, "TIT2", text(0, "Ok"))),
                 0, char(kUnsynchronised | kExtendedHeader))
        << title << u"Ok"_s;
    QTest::newRow("v2.2 unsynchronised tag") << id3v2(
        2, unsynchronised(frame(2, "TT2", text(1, "\xFF\xFE" + utf16(u"Öl"_s, QStringEncoder::Utf16LE)))), 0,
        kUnsynchronised) << title << u"Öl"_s;
    QTest::newRow("v2.4 tag flag unsynchronises every frame") << id3v2(
        4, frame(4, "TIT2", unsynchronised(text(1, "\xFF\xFE" + utf16(u"Hi"_s, QStringEncoder::Utf16LE)))), 0,
        kUnsynchronised) << title << u"Hi"_s;
    QTest::newRow("compressed frame is skipped")
        << id3v2(3, frame(3, "TIT2", text(0, "zzz"), char(0x80)) + frame(3, "TALB", text(0, "A"))) + v1
        << title << u"Old title"_s;

    QTest::newRow("track before the slash, two digits")
        << id3v2(3, frame(3, "TRCK", text(0, "3/12"))) << track << u"03"_s;
    QTest::newRow("three-digit track") << id3v2(3, frame(3, "TRCK", text(0, "123"))) << track << u"123"_s;
    QTest::newRow("track that is no number falls back to v1.1")
        << id3v2(3, frame(3, "TRCK", text(0, "A3"))) + v1 << track << u"05"_s;
    QTest::newRow("genre after the parenthesis")
        << id3v2(3, frame(3, "TCON", text(0, "(17)Rock"))) << genre << u"Rock"_s;
    QTest::newRow("genre number only falls back to v1")
        << id3v2(3, frame(3, "TCON", text(0, "(17)"))) + v1 << genre << u"Rock"_s;
    QTest::newRow("v2.4 recording time gives the year")
        << id3v2(4, frame(4, "TDRC", text(0, "2007-08-09T10:11:12"))) << year << u"2007"_s;

    QTest::newRow("header announcing more than the file falls back")
        << id3v2(3, frame(3, "TIT2", text(0, "Lost")), 100000) + v1 << title << u"Old title"_s;
    QTest::newRow("version 5 falls back")
        << id3v2(5, frame(4, "TIT2", text(0, "New"))) + v1 << title << u"Old title"_s;
    QTest::newRow("v1 only") << QByteArray(500, '\x01') + v1 << year << u"1999"_s;
    QTest::newRow("v1 comment ending in blank and A is v1.1 track 65")
        << QByteArray(id3v1("T", "A", 255, 0, QByteArray(28, 'c') + " A")) << track << u"65"_s;
    QTest::newRow("v1 genre 148 has no name") << id3v1("T", "A", 148) << genre << QString();
    QTest::newRow("v1 field stops at the zero byte")
        << id3v1(QByteArray("Short\0garbage", 13), "A", 0) << title << u"Short"_s;
    QTest::newRow("v1 Latin-1 artist") << id3v1("T", "Bj\xF6rk", 0) << artist << u"Björk"_s;
    QTest::newRow("Lyrics3 extended artist replaces v1")
        << QByteArray(300, '\x01')
               + lyrics3(lyricsField("IND", "11") + lyricsField("EAR", " A much longer artist name ")) + v1
        << artist << u"A much longer artist name"_s;
    QTest::newRow("Lyrics3 with a broken size is left alone")
        << QByteArray(300, '\x01') + lyrics3("EAR00x05Other") + v1 << artist << u"Old artist"_s;
    QTest::newRow("shorter than a v1 tag") << QByteArray("TAG") << title << QString();
    QTest::newRow("empty file") << QByteArray() << title << QString();
}

void TestId3Tags::value()
{
    QFETCH(QByteArray, content);
    QFETCH(int, tag);
    QFETCH(QString, expected);
    const QString path = WriteTestFile(m_dir.path(), u"song.mp3"_s, content);
    QCOMPARE(ID3Value(path, TMetaTagType(tag)), expected);
}

void TestId3Tags::genreNames()
{
    QCOMPARE(Id3GenreName(0), u"Blues"_s);
    QCOMPARE(Id3GenreName(67), u"Psychadelic"_s);
    QCOMPARE(Id3GenreName(147), u"Synthpop"_s);
    QCOMPARE(Id3GenreName(148), QString());
}

void TestId3Tags::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected"); // artist, title, album, year, genre, track

    QTest::newRow("v2.2") << u"mutagen-id3v22-test.mp3"_s << QStringList{u"Anais Mitchell"_s,
                                                                         u"cosmic american"_s,
                                                                         u"Hymns for the Exiled"_s,
                                                                         u"2004"_s,
                                                                         QString(),
                                                                         u"03"_s};
    QTest::newRow("v2.4 with 16 KB picture first and plain sizes")
        << u"jaudiotagger-Issue96-4.id3"_s
        << QStringList{u"U2"_s, u"Gloria"_s, u"Under a blood red Sky"_s, u"0000"_s, QString(), u"10"_s};
    QTest::newRow("v2.4 extended header") << u"mutagen-id3v24_extended_header.id3"_s
                                          << QStringList{u"Snild Dolkow"_s,
                                                         u"One Second of Silence"_s,
                                                         u"Mutagen Bug Reports"_s,
                                                         u"2023"_s,
                                                         QString() /* all up to the last ")" goes */,
                                                         u"01"_s};
    QTest::newRow("v2.3 unsynchronised, UTF-16")
        << u"mutagen-id3v23_unsynch.id3"_s
        << QStringList{u"Nina Simone"_s, u"My babe just cares for me"_s, u"100% Jazz"_s, QString(), QString(),
                       u"03"_s};
    QTest::newRow("v1.1 only") << u"mutagen-silence-44-s-v1.mp3"_s
                               << QStringList{u"piman"_s, u"Silence"_s,  u"Quod Libet Test Data"_s,
                                              u"2004"_s,  u"Darkwave"_s, u"02"_s};
}

void TestId3Tags::corpusFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    const QString path = ReaderCorpusFile(file);
    QStringList values;
    for (int tag = int(TMetaTagType::ID3_Artist); tag <= int(TMetaTagType::ID3_TrackNo); ++tag)
        values.append(ID3Value(path, TMetaTagType(tag)));
    QCOMPARE(values, expected);
}

QTEST_GUILESS_MAIN(TestId3Tags)
#include "TestId3Tags.moc"
