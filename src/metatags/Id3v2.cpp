#include "metatags/Id3v2.h"

#include "metatags/ByteOrder.h"
#include "metatags/ReaderText.h"
#include "util/FileReader.h"
#include "util/WideStrings.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kFrameCount = 17;
// Index: ID3v2.3/2.4 frame, ID3v2.2 frame.
constexpr std::array<const char*, kFrameCount> kFrames = {
    "TIT2", "TPE1", "TALB", "TRCK", "TYER", "TCON", "COMM", "TCOM", "TENC",
    "TCOP", "TLAN", "WXXX", "TDRC", "TOPE", "TIT1", "TOAL", "TSIZ",
};
constexpr std::array<const char*, kFrameCount> kFrames22 = {
    "TT2", "TP1", "TAL", "TRK", "TYE", "TCO", "COM", "TCM", "TEN",
    "TCR", "TLA", "WXX", "TOR", "TOA", "TT1", "TOT", "TSI",
};
enum FrameIndex {
    Title,
    Artist,
    Album,
    Track,
    Year,
    Genre,
    Comment,
    Composer,
    Encoder,
    Copyright,
    Language,
    Link,
    RecordingTime,
    OriginalArtist,
    ContentGroup,
    OriginalAlbum,
    FileSize,
};

// Each frame's content is read up to this many bytes; the rest is skipped.
constexpr int kMaxContent = 500;

enum TextEncoding : quint8 { Latin1 = 0, Utf16 = 1, Utf16BigEndian = 2, Utf8 = 3 };

quint32 syncsafe(const unsigned char* bytes)
{
    return quint32(bytes[0] & 0x7F) << 21 | quint32(bytes[1] & 0x7F) << 14 | quint32(bytes[2] & 0x7F) << 7
           | (bytes[3] & 0x7F);
}

// UTF-16 text up to the first zero code unit (the end of the first of several values).
QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding order)
{
    qsizetype end = 0;
    while (end + 1 < bytes.size() && (bytes[end] != 0 || bytes[end + 1] != 0))
        end += 2;
    QStringDecoder decoder(order, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes.first(end));
}

// The content of a text frame: the encoding byte, then the text. The first value of a
// frame that holds several (separated by zeros) is the frame's text.
QString decodeFrame(const QByteArray& raw)
{
    if (raw.isEmpty())
        return QString();
    const QByteArrayView text = QByteArrayView(raw).sliced(1);
    switch (quint8(raw[0])) {
    case Utf16:
        if (text.startsWith("\xFE\xFF"))
            return TrimBlanks(decodeUtf16(text.sliced(2), QStringDecoder::Utf16BE));
        if (text.startsWith("\xFF\xFE"))
            return TrimBlanks(decodeUtf16(text.sliced(2), QStringDecoder::Utf16LE));
        return TrimBlanks(decodeUtf16(text, QStringDecoder::Utf16LE));
    case Utf16BigEndian: return TrimBlanks(decodeUtf16(text, QStringDecoder::Utf16BE));
    case Utf8: return TrimBlanks(QString::fromUtf8(UntilNul(text)));
    default: return TrimBlanks(DecodeFileText(UntilNul(text), "ISO-8859-1"));
    }
}

quint16 trackNumber(const QString& text)
{
    const qsizetype slash = text.indexOf(u'/');
    bool ok = false;
    const int number = (slash < 0 ? text : text.first(slash)).toInt(&ok);
    return ok && number > 0 && number <= 0xFFFF ? quint16(number) : 0;
}

constexpr qint64 kHeaderSize = 10;
// Flags of the tag header, and of the second flag byte of a version 2.4 frame.
constexpr quint8 kUnsynchronised = 0x80;
constexpr quint8 kExtendedHeader = 0x40;
constexpr quint8 kFrameUnsynchronised = 0x02;
constexpr quint8 kFrameDataLength = 0x01;

// Unsynchronisation puts a zero byte after every 0xFF that could be read as an MPEG sync.
void restoreUnsynchronisation(QByteArray& bytes)
{
    bytes.replace(QByteArrayView("\xFF\x00", 2), QByteArrayView("\xFF", 1));
}

// The tag's bytes, by their offset in the file: read from the file itself, or from a
// restored copy when the whole tag is unsynchronised (the frame sizes then count the
// restored bytes).
class TagBytes
{
public:
    TagBytes(const FileReader& file, qint64 end) : m_file(file), m_end(end) {}

    // False when the tag cannot be read whole.
    bool restoreUnsynchronisation()
    {
        QByteArray body(m_end - kHeaderSize, Qt::Uninitialized);
        if (m_file.readAt(kHeaderSize, body.data(), body.size()) != body.size())
            return false;
        ::restoreUnsynchronisation(body);
        m_copy = QByteArray(kHeaderSize, '\0') + body; // keeps the offsets of the file
        m_end = m_copy.size();
        m_restored = true;
        return true;
    }

    qint64 end() const { return m_end; }

    qint64 readAt(qint64 offset, void* buffer, qint64 count) const
    {
        count = qMin(count, m_end - offset);
        if (offset < 0 || count < 0)
            return -1;
        if (!m_restored)
            return m_file.readAt(offset, static_cast<char*>(buffer), count);
        memcpy(buffer, m_copy.constData() + offset, size_t(count));
        return count;
    }

private:
    const FileReader& m_file;
    qint64 m_end;
    QByteArray m_copy;
    bool m_restored = false;
};

// Where a frame, the padding or the end of the tag may begin.
bool isFrameStart(const TagBytes& tag, qint64 position)
{
    if (position >= tag.end())
        return position == tag.end();
    char id[4];
    if (tag.readAt(position, id, 4) != 4)
        return false;
    if (id[0] == 0)
        return true;
    return std::all_of(id, id + 4, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Version 2.4 sizes are syncsafe, but some taggers wrote them as plain numbers; the plain
// reading is taken when only it leads to the next frame.
qint64 version4FrameSize(const TagBytes& tag, const unsigned char* bytes, qint64 content)
{
    const qint64 safe = syncsafe(bytes);
    const qint64 plain = ReadBigEndian32(bytes);
    if (safe == plain || isFrameStart(tag, content + safe) || !isFrameStart(tag, content + plain))
        return safe;
    return plain;
}

// Where the frames begin: after the extended header when the flag announces one. Its size
// counts the bytes after the size field in version 2.3 and the whole header, syncsafe, in
// version 2.4. Some taggers set the flag and wrote no such header: a size that cannot be
// one leaves the frames right after the tag header.
qint64 framesStart(const TagBytes& tag, quint8 version, quint8 flags)
{
    if (version < 3 || !(flags & kExtendedHeader))
        return kHeaderSize;
    unsigned char field[4];
    if (tag.readAt(kHeaderSize, field, 4) != 4)
        return kHeaderSize;
    constexpr qint64 kSmallest = 6;
    qint64 length = 0;
    if (version == 3)
        length = 4 + qint64(ReadBigEndian32(field));
    else if (std::none_of(field, field + 4, [](unsigned char b) { return b & 0x80; }))
        length = syncsafe(field);
    if (length < kSmallest || length > tag.end() - kHeaderSize)
        return kHeaderSize;
    return kHeaderSize + length;
}

// A version 2.4 frame may carry its length before the content and may be unsynchronised;
// both flags are in the second flag byte.
void undoFrameEncoding(QByteArray& content, quint8 flags)
{
    if (flags & kFrameDataLength)
        content.remove(0, 4);
    if (flags & kFrameUnsynchronised)
        restoreUnsynchronisation(content);
}

} // namespace

bool TID3v2::ReadFromFile(const QString& fileName)
{
    *this = TID3v2();
    FileReader file(fileName);
    if (!file.isOpen())
        return false;
    unsigned char header[10];
    if (file.read(reinterpret_cast<char*>(header), 10) != 10)
        return false;
    if (QByteArrayView(reinterpret_cast<const char*>(header), 3) != "ID3")
        return true;

    Exists = true;
    VersionID = header[3];
    Size = qint64(header[6]) * (1 << 21) + qint64(header[7]) * (1 << 14) + qint64(header[8]) * (1 << 7)
           + header[9] + 10;
    if (header[5] & 0x10)
        Size += 10;
    const qint64 fileSize = file.size();
    if (fileSize < Size)
        Size = 0;
    if (VersionID < 2 || VersionID > 4 || Size == 0)
        return true;

    // Version 2.4 unsynchronises frame by frame, and its tag flag marks every frame so.
    TagBytes tag(file, Size);
    const quint8 flags = header[5];
    if ((flags & kUnsynchronised) && VersionID < 4 && !tag.restoreUnsynchronisation())
        return true;
    const quint8 frameFlagsOfTag = (flags & kUnsynchronised) && VersionID == 4 ? kFrameUnsynchronised : 0;

    std::array<QByteArray, kFrameCount> raw;
    const int headerSize = VersionID == 2 ? 6 : 10;
    const int idLength = VersionID == 2 ? 3 : 4;
    const auto& ids = VersionID == 2 ? kFrames22 : kFrames;
    qint64 position = framesStart(tag, VersionID, flags);
    while (position < tag.end()) {
        unsigned char frame[10];
        if (tag.readAt(position, frame, headerSize) != headerSize)
            break;
        if (frame[0] < 'A' || frame[0] > 'Z')
            break;
        const QByteArrayView id(reinterpret_cast<const char*>(frame), idLength);
        const qint64 content = position + headerSize;
        const qint64 size = VersionID == 2   ? qint64(ReadUnsigned(frame + 3, 3, ByteOrder::BigEndian))
                            : VersionID == 3 ? qint64(ReadBigEndian32(frame + 4))
                                             : version4FrameSize(tag, frame + 4, content);
        position = content + size;

        const bool compressed =
            (VersionID == 3 && (frame[9] & 0x80)) || (VersionID == 4 && (frame[9] & 0x08));
        if (compressed)
            continue;
        for (int i = 0; i < kFrameCount; ++i) {
            if (id != ids[size_t(i)])
                continue;
            QByteArray bytes(qMin<qint64>(size, kMaxContent), Qt::Uninitialized);
            const qint64 got = tag.readAt(content, bytes.data(), bytes.size());
            bytes.truncate(qMax<qint64>(got, 0));
            if (VersionID == 4)
                undoFrameEncoding(bytes, frame[9] | frameFlagsOfTag);
            if (!bytes.isEmpty() && quint8(bytes[0]) <= Utf8)
                raw[size_t(i)] = bytes;
            break;
        }
    }

    std::array<QString, kFrameCount> text;
    for (int i = 0; i < kFrameCount; ++i)
        text[size_t(i)] = decodeFrame(raw[size_t(i)]);
    Title = text[FrameIndex::Title].isEmpty() ? text[ContentGroup] : text[FrameIndex::Title];
    Artist = text[FrameIndex::Artist].isEmpty() ? text[OriginalArtist] : text[FrameIndex::Artist];
    Album = text[FrameIndex::Album].isEmpty() ? text[OriginalAlbum] : text[FrameIndex::Album];
    TrackString = text[FrameIndex::Track];
    Track = trackNumber(TrackString);
    Year = text[FrameIndex::Year].isEmpty() ? text[RecordingTime].left(4) : text[FrameIndex::Year];
    Genre = text[FrameIndex::Genre];
    const qsizetype parenthesis = Genre.lastIndexOf(u')');
    if (parenthesis >= 0)
        Genre.remove(0, parenthesis + 1);
    Comment = text[FrameIndex::Comment];
    Composer = text[FrameIndex::Composer];
    Encoder = text[FrameIndex::Encoder];
    Copyright = text[FrameIndex::Copyright];
    Language = text[FrameIndex::Language];
    Link = text[FrameIndex::Link];
    return true;
}
