#pragma once

#include <QtGlobal>

// Numbers as files store them, in either byte order, read from bytes already in memory.

enum class ByteOrder { LittleEndian, BigEndian };

/// The unsigned number in the `count` bytes (1 to 8) at `bytes`.
inline quint64 ReadUnsigned(const void* bytes, int count, ByteOrder order)
{
    const auto* b = static_cast<const uchar*>(bytes);
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | b[order == ByteOrder::BigEndian ? i : count - 1 - i];
    return value;
}

inline quint16 ReadWord(const void* bytes, ByteOrder order) { return quint16(ReadUnsigned(bytes, 2, order)); }
inline quint32 ReadLong(const void* bytes, ByteOrder order) { return quint32(ReadUnsigned(bytes, 4, order)); }

inline quint16 ReadBigEndian16(const void* bytes) { return ReadWord(bytes, ByteOrder::BigEndian); }
inline quint32 ReadBigEndian32(const void* bytes) { return ReadLong(bytes, ByteOrder::BigEndian); }
inline quint64 ReadBigEndian64(const void* bytes) { return ReadUnsigned(bytes, 8, ByteOrder::BigEndian); }
inline quint16 ReadLittleEndian16(const void* bytes) { return ReadWord(bytes, ByteOrder::LittleEndian); }
inline quint32 ReadLittleEndian32(const void* bytes) { return ReadLong(bytes, ByteOrder::LittleEndian); }
