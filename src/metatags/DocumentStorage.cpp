#include "metatags/DocumentStorage.h"

#include <QtEndian>

#include <QSet>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;
constexpr int kHeaderDifatCount = 109;
constexpr int kDirectoryEntrySize = 128;
constexpr quint8 kStreamType = 2;
constexpr quint8 kRootType = 5;

} // namespace

TDocFileStorage::TDocFileStorage(const QString& fileName) : m_file(fileName)
{
    m_open = m_file.isOpen() && readHeader();
}

std::optional<quint32> TDocFileStorage::readLong(qint64 offset)
{
    uchar bytes[4];
    if (offset < 0 || m_file.readAt(offset, reinterpret_cast<char*>(bytes), 4) != 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(bytes);
}

bool TDocFileStorage::readHeader()
{
    uchar header[512];
    if (m_file.readAt(0, reinterpret_cast<char*>(header), 512) != 512)
        return false;
    if (QByteArrayView(reinterpret_cast<const char*>(header), 8) != "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")
        return false;
    m_fileSize = m_file.size();
    m_sectorShift = qFromLittleEndian<quint16>(header + 0x1E);
    m_miniSectorShift = qFromLittleEndian<quint16>(header + 0x20);
    if ((m_sectorShift != 9 && m_sectorShift != 12) || m_miniSectorShift != 6)
        return false;
    const quint32 fatSectors = qFromLittleEndian<quint32>(header + 0x2C);
    m_firstDirectorySector = qFromLittleEndian<quint32>(header + 0x30);
    m_miniStreamCutoff = qFromLittleEndian<quint32>(header + 0x38);
    m_firstMiniFatSector = qFromLittleEndian<quint32>(header + 0x3C);
    m_firstDifatSector = qFromLittleEndian<quint32>(header + 0x44);

    // The FAT's own sectors: 109 in the header, the rest in a chain of DIFAT sectors.
    const qint64 sectorCount = (m_fileSize >> m_sectorShift) + 1;
    if (fatSectors > sectorCount)
        return false;
    for (int i = 0; i < kHeaderDifatCount && m_difat.size() < fatSectors; ++i)
        m_difat.push_back(qFromLittleEndian<quint32>(header + 0x4C + 4 * i));
    const quint32 perSector = (1u << m_sectorShift) / 4;
    quint32 difatSector = m_firstDifatSector;
    QSet<quint32> seen;
    while (m_difat.size() < fatSectors) {
        if (difatSector > kMaxRegularSector || seen.contains(difatSector))
            return false;
        seen.insert(difatSector);
        for (quint32 i = 0; i + 1 < perSector && m_difat.size() < fatSectors; ++i) {
            const std::optional<quint32> sector = readLong(sectorOffset(difatSector) + 4 * i);
            if (!sector)
                return false;
            m_difat.push_back(*sector);
        }
        const std::optional<quint32> next = readLong(sectorOffset(difatSector) + 4 * (perSector - 1));
        if (!next)
            return false;
        difatSector = *next;
    }

    const std::optional<std::vector<quint32>> directory =
        chain(m_firstDirectorySector, quint64(m_fileSize), false);
    if (!directory || directory->empty())
        return false;
    m_directory = *directory;
    m_root = entry(0);
    return m_root && m_root->Type == kRootType;
}

std::optional<quint32> TDocFileStorage::tableEntry(const std::vector<quint32>& tableSectors, quint32 sector)
{
    const quint32 perSector = (1u << m_sectorShift) / 4;
    const quint32 index = sector / perSector;
    if (index >= tableSectors.size() || tableSectors[index] > kMaxRegularSector)
        return std::nullopt;
    return readLong(sectorOffset(tableSectors[index]) + 4 * qint64(sector % perSector));
}

std::optional<quint32> TDocFileStorage::fatEntry(quint32 sector) { return tableEntry(m_difat, sector); }

std::optional<quint32> TDocFileStorage::miniFatEntry(quint32 sector)
{
    if (!m_miniFat) {
        m_miniFat = chain(m_firstMiniFatSector, quint64(m_fileSize), false);
        if (!m_miniFat)
            m_miniFat.emplace();
    }
    return tableEntry(*m_miniFat, sector);
}

std::optional<std::vector<quint32>> TDocFileStorage::chain(quint32 start, quint64 bytes, bool mini)
{
    const int shift = mini ? m_miniSectorShift : m_sectorShift;
    // A chain can hold no more sectors than the file has, so a loop ends there.
    const quint64 limit =
        qMin<quint64>((bytes + (1u << shift) - 1) >> shift, (quint64(m_fileSize) >> shift) + 1);
    std::vector<quint32> sectors;
    quint32 sector = start;
    while (sector != kEndOfChain && sectors.size() < limit) {
        if (sector > kMaxRegularSector)
            return std::nullopt;
        sectors.push_back(sector);
        const std::optional<quint32> next = mini ? miniFatEntry(sector) : fatEntry(sector);
        if (!next)
            return std::nullopt;
        sector = *next;
    }
    return sectors;
}

std::optional<TDocFileStorage::DirectoryEntry> TDocFileStorage::entry(quint32 id)
{
    const quint32 perSector = (1u << m_sectorShift) / kDirectoryEntrySize;
    if (id / perSector >= m_directory.size())
        return std::nullopt;
    uchar bytes[kDirectoryEntrySize];
    const qint64 offset =
        sectorOffset(m_directory[id / perSector]) + qint64(id % perSector) * kDirectoryEntrySize;
    if (m_file.readAt(offset, reinterpret_cast<char*>(bytes), kDirectoryEntrySize) != kDirectoryEntrySize)
        return std::nullopt;
    DirectoryEntry result;
    const int nameBytes = qBound(0, int(qFromLittleEndian<quint16>(bytes + 0x40)), 64);
    result.Name = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes), qMax(nameBytes / 2 - 1, 0));
    result.Type = bytes[0x42];
    result.Left = qFromLittleEndian<quint32>(bytes + 0x44);
    result.Right = qFromLittleEndian<quint32>(bytes + 0x48);
    result.Child = qFromLittleEndian<quint32>(bytes + 0x4C);
    result.Start = qFromLittleEndian<quint32>(bytes + 0x74);
    result.Size = qFromLittleEndian<quint64>(bytes + 0x78);
    // Files of 512-byte sectors keep only the low half of the size.
    if (m_sectorShift == 9)
        result.Size &= 0xFFFFFFFF;
    return result;
}

std::optional<QByteArray> TDocFileStorage::readStream(const DirectoryEntry& stream)
{
    if (stream.Size > quint64(m_fileSize))
        return std::nullopt;
    const bool mini = stream.Size < m_miniStreamCutoff;
    const std::optional<std::vector<quint32>> sectors = chain(stream.Start, stream.Size, mini);
    if (!sectors)
        return std::nullopt;
    if (mini && !m_miniStream) {
        m_miniStream = chain(m_root->Start, m_root->Size, false);
        if (!m_miniStream)
            m_miniStream.emplace();
    }
    const qint64 sectorSize = qint64(1) << (mini ? m_miniSectorShift : m_sectorShift);
    QByteArray data;
    data.reserve(qsizetype(stream.Size));
    for (const quint32 sector : *sectors) {
        qint64 offset = 0;
        if (mini) {
            const qint64 position = qint64(sector) << m_miniSectorShift;
            const quint64 index = quint64(position >> m_sectorShift);
            if (index >= m_miniStream->size())
                return std::nullopt;
            offset = sectorOffset((*m_miniStream)[index]) + (position & ((qint64(1) << m_sectorShift) - 1));
        } else {
            offset = sectorOffset(sector);
        }
        const qint64 want = qMin<qint64>(sectorSize, qint64(stream.Size) - data.size());
        const qsizetype old = data.size();
        data.resize(old + want);
        if (m_file.readAt(offset, data.data() + old, want) != want)
            return std::nullopt;
    }
    if (quint64(data.size()) != stream.Size)
        return std::nullopt;
    return data;
}

std::optional<QByteArray> TDocFileStorage::ReadRootStream(const QString& name)
{
    if (!m_open)
        return std::nullopt;
    // The root's children form a tree through their left and right links.
    std::vector<quint32> pending = {m_root->Child};
    QSet<quint32> seen;
    while (!pending.empty()) {
        const quint32 id = pending.back();
        pending.pop_back();
        if (id == kNoStream || seen.contains(id))
            continue;
        seen.insert(id);
        const std::optional<DirectoryEntry> candidate = entry(id);
        if (!candidate)
            continue;
        if (candidate->Type == kStreamType && candidate->Name.compare(name, Qt::CaseInsensitive) == 0)
            return readStream(*candidate);
        pending.push_back(candidate->Left);
        pending.push_back(candidate->Right);
    }
    return std::nullopt;
}
