#pragma once

#include "util/FileReader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// A compound file (the structured-storage format of older office documents), read-only:
/// finds a stream of the root storage by name and reads it through the sector tables.
class TDocFileStorage
{
public:
    /// Opens the file; isOpen() is false when it cannot be opened or is no compound file.
    explicit TDocFileStorage(const QString& fileName);

    bool isOpen() const { return m_open; }

    /// The whole content of the root storage's stream called `name` (compared ignoring case);
    /// nothing when there is none or its sectors cannot be followed.
    std::optional<QByteArray> ReadRootStream(const QString& name);

private:
    struct DirectoryEntry
    {
        QString Name;
        quint8 Type = 0;
        quint32 Left = 0;
        quint32 Right = 0;
        quint32 Child = 0;
        quint32 Start = 0;
        quint64 Size = 0;
    };

    bool readHeader();
    /// Entry `sector` of a table of 32-bit entries stored in the sectors `tableSectors`.
    std::optional<quint32> tableEntry(const std::vector<quint32>& tableSectors, quint32 sector);
    std::optional<quint32> fatEntry(quint32 sector);
    std::optional<quint32> miniFatEntry(quint32 sector);
    /// The sectors of a chain, at most enough for `bytes`; nothing when the chain breaks.
    std::optional<std::vector<quint32>> chain(quint32 start, quint64 bytes, bool mini);
    std::optional<DirectoryEntry> entry(quint32 id);
    std::optional<QByteArray> readStream(const DirectoryEntry& stream);
    qint64 sectorOffset(quint32 sector) const { return qint64(sector + 1) << m_sectorShift; }
    std::optional<quint32> readLong(qint64 offset);

    FileReader m_file;
    bool m_open = false;
    qint64 m_fileSize = 0;
    int m_sectorShift = 9;
    int m_miniSectorShift = 6;
    quint32 m_miniStreamCutoff = 4096;
    quint32 m_firstDirectorySector = 0;
    quint32 m_firstMiniFatSector = 0;
    quint32 m_firstDifatSector = 0;
    std::vector<quint32> m_difat;     // the FAT's sectors, in order
    std::vector<quint32> m_directory; // the directory's sectors
    std::optional<std::vector<quint32>> m_miniFat;
    std::optional<DirectoryEntry> m_root;
    std::optional<std::vector<quint32>> m_miniStream; // the root's sectors, which hold the small streams
};
