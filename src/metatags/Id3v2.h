#pragma once

#include <QString>

/// An ID3v2 tag (versions 2.2, 2.3 and 2.4) at the start of a file.
class TID3v2
{
public:
    /// Resets every field, then reads. False only when the file cannot be opened or holds
    /// fewer than 10 bytes; Exists tells whether a tag was found.
    bool ReadFromFile(const QString& fileName);

    bool Exists = false;
    quint8 VersionID = 0;
    qint64 Size = 0;
    QString Title;
    QString Artist;
    QString Album;
    quint16 Track = 0;
    QString Year;
    QString Genre;
    QString TrackString;
    QString Comment;
    QString Composer;
    QString Encoder;
    QString Copyright;
    QString Language;
    QString Link;
};
