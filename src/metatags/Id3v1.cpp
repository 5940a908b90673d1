#include "metatags/Id3v1.h"

#include "metatags/ReaderText.h"
#include "util/FileReader.h"
#include "util/WideStrings.h"

#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Spelled as the tag's users have always seen them, "Psychadelic" and "Bebob" included.
constexpr auto kGenres = std::to_array<const char*>({
    "Blues",
    "Classic Rock",
    "Country",
    "Dance",
    "Disco",
    "Funk",
    "Grunge",
    "Hip-Hop",
    "Jazz",
    "Metal",
    "New Age",
    "Oldies",
    "Other",
    "Pop",
    "R&B",
    "Rap",
    "Reggae",
    "Rock",
    "Techno",
    "Industrial",
    "Alternative",
    "Ska",
    "Death Metal",
    "Pranks",
    "Soundtrack",
    "Euro-Techno",
    "Ambient",
    "Trip-Hop",
    "Vocal",
    "Jazz+Funk",
    "Fusion",
    "Trance",
    "Classical",
    "Instrumental",
    "Acid",
    "House",
    "Game",
    "Sound Clip",
    "Gospel",
    "Noise",
    "AlternRock",
    "Bass",
    "Soul",
    "Punk",
    "Space",
    "Meditative",
    "Instrumental Pop",
    "Instrumental Rock",
    "Ethnic",
    "Gothic",
    "Darkwave",
    "Techno-Industrial",
    "Electronic",
    "Pop-Folk",
    "Eurodance",
    "Dream",
    "Southern Rock",
    "Comedy",
    "Cult",
    "Gangsta",
    "Top 40",
    "Christian Rap",
    "Pop/Funk",
    "Jungle",
    "Native American",
    "Cabaret",
    "New Wave",
    "Psychadelic",
    "Rave",
    "Showtunes",
    "Trailer",
    "Lo-Fi",
    "Tribal",
    "Acid Punk",
    "Acid Jazz",
    "Polka",
    "Retro",
    "Musical",
    "Rock & Roll",
    "Hard Rock",
    "Folk",
    "Folk-Rock",
    "National Folk",
    "Swing",
    "Fast Fusion",
    "Bebob",
    "Latin",
    "Revival",
    "Celtic",
    "Bluegrass",
    "Avantgarde",
    "Gothic Rock",
    "Progressive Rock",
    "Psychedelic Rock",
    "Symphonic Rock",
    "Slow Rock",
    "Big Band",
    "Chorus",
    "Easy Listening",
    "Acoustic",
    "Humour",
    "Speech",
    "Chanson",
    "Opera",
    "Chamber Music",
    "Sonata",
    "Symphony",
    "Booty Bass",
    "Primus",
    "Porn Groove",
    "Satire",
    "Slow Jam",
    "Club",
    "Tango",
    "Samba",
    "Folklore",
    "Ballad",
    "Power Ballad",
    "Rhythmic Soul",
    "Freestyle",
    "Duet",
    "Punk Rock",
    "Drum Solo",
    "A capella",
    "Euro-House",
    "Dance Hall",
    "Goa",
    "Drum & Bass",
    "Club-House",
    "Hardcore",
    "Terror",
    "Indie",
    "BritPop",
    "Negerpunk",
    "Polsk Punk",
    "Beat",
    "Christian Gangsta Rap",
    "Heavy Metal",
    "Black Metal",
    "Crossover",
    "Contemporary Christian",
    "Christian Rock",
    "Merengue",
    "Salsa",
    "Thrash Metal",
    "Anime",
    "JPop",
    "Synthpop",
});
static_assert(kGenres.size() == 148);

constexpr qint64 kTagSize = 128;
constexpr qint64 kLyricsTrailerSize = 15;

QString fieldText(QByteArrayView bytes)
{
    // Fields are padded with zeros or blanks; what follows a zero is left-over garbage.
    return TrimBlanks(DecodeFileText(UntilNul(bytes), "ISO-8859-1"));
}

std::optional<qint64> decimal(QByteArrayView digits)
{
    qint64 value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return digits.isEmpty() ? std::nullopt : std::optional<qint64>(value);
}

QString lyricsText(QString text)
{
    // A bare carriage return and CR LF LF become CR LF.
    text.replace(u"\r\n\n"_s, u"\r"_s);
    text.replace(u"\r\n"_s, u"\r"_s);
    text.replace(u"\r"_s, u"\r\n"_s);
    return text;
}

} // namespace

QString Id3GenreName(int genreId)
{
    return genreId >= 0 && genreId < int(kGenres.size()) ? QString::fromLatin1(kGenres[size_t(genreId)])
                                                         : QString();
}

QString TID3v1::GetGenre() const { return Id3GenreName(GenreID); }

bool TID3v1::ReadFromFile(const QString& fileName)
{
    *this = TID3v1();
    FileReader file(fileName);
    if (!file.isOpen())
        return false;
    const qint64 fileSize = file.size();
    if (fileSize < 0)
        return false;

    if (fileSize >= kTagSize) {
        char tag[kTagSize];
        if (file.readAt(fileSize - kTagSize, tag, kTagSize) != kTagSize)
            return false;
        const QByteArrayView bytes(tag, kTagSize);
        if (bytes.startsWith("TAG")) {
            Exists = true;
            Title = fieldText(bytes.sliced(3, 30));
            Artist = fieldText(bytes.sliced(33, 30));
            Album = fieldText(bytes.sliced(63, 30));
            Year = fieldText(bytes.sliced(93, 4));
            GenreID = quint8(tag[127]);
            const char last = tag[126];
            const char beforeLast = tag[125];
            if ((beforeLast == 0 && last != 0) || (beforeLast == ' ' && last != ' ')) {
                VersionID = 2;
                Track = quint8(last);
                Comment = fieldText(bytes.sliced(97, 28));
            } else {
                VersionID = 1;
                Comment = fieldText(bytes.sliced(97, 30));
            }
        }
    }

    // Lyrics3 v2: "LYRICSBEGIN", fields, a six-digit size and "LYRICS200", before the tag.
    const qint64 blockEnd = fileSize - (Exists ? kTagSize : 0);
    if (blockEnd < kLyricsTrailerSize)
        return true;
    char trailer[kLyricsTrailerSize];
    if (file.readAt(blockEnd - kLyricsTrailerSize, trailer, kLyricsTrailerSize) != kLyricsTrailerSize)
        return false;
    const QByteArrayView trailerBytes(trailer, kLyricsTrailerSize);
    if (trailerBytes.sliced(6) != "LYRICS200")
        return true;
    const std::optional<qint64> blockSize = decimal(trailerBytes.first(6));
    if (!blockSize || *blockSize <= 0)
        return true;
    const qint64 blockStart = blockEnd - kLyricsTrailerSize - *blockSize;
    if (blockStart < 0)
        return true;
    const QByteArray block = [&] {
        file.seek(blockStart);
        return file.read(*blockSize);
    }();
    if (!block.startsWith("LYRICSBEGIN"))
        return true;
    LyricsSize = *blockSize;
    HasLyrics = true;

    constexpr qsizetype kFieldHeader = 8;
    qsizetype position = 11;
    while (position + kFieldHeader <= block.size()) {
        const QByteArrayView id = QByteArrayView(block).sliced(position, 3);
        const std::optional<qint64> size = decimal(QByteArrayView(block).sliced(position + 3, 5));
        if (!size || position + kFieldHeader + *size > block.size())
            break;
        const QByteArrayView data = QByteArrayView(block).sliced(position + kFieldHeader, *size);
        position += kFieldHeader + *size;
        const QString text = DecodeFileText(data, "ISO-8859-1");
        if (id == "IND")
            continue;
        if (id == "LYR")
            Lyrics = lyricsText(TrimBlanks(text));
        else if (id == "INF")
            Comment = TrimBlanks(text);
        else if (id == "AUT")
            Writer = TrimBlanks(text);
        else if (id == "EAL")
            Album = TrimBlanks(text);
        else if (id == "EAR")
            Artist = TrimBlanks(text);
        else if (id == "ETT")
            Title = TrimBlanks(text);
        else if (id == "IMG")
            Image = text;
        else
            break;
    }
    return true;
}
