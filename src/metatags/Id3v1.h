#pragma once

#include <QString>

/// An ID3v1 or ID3v1.1 tag at the end of a file, with the Lyrics3 v2 block that may stand
/// in front of it.
class TID3v1
{
public:
    /// Resets every field, then reads. False only when reading fails with an error; Exists
    /// tells whether a tag was found.
    bool ReadFromFile(const QString& fileName);

    /// The name of GenreID; empty for 148 and above.
    QString GetGenre() const;

    bool Exists = false;
    quint8 VersionID = 0; // 1 for ID3v1.0, 2 for ID3v1.1
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString Comment;
    quint8 Track = 0;
    quint8 GenreID = 255;

    qint64 LyricsSize = 0;
    bool HasLyrics = false;
    QString Lyrics;
    QString Writer;
    QString Image;
};

/// The ID3v1 genre names, indexed by the genre byte.
QString Id3GenreName(int genreId);
