#include "metatags/ExifStream.h"

#include "metatags/ByteOrder.h"
#include "util/MorvaneError.h"

using namespace Qt::Literals::StringLiterals;

TmdFileStream::TmdFileStream(const QString& fileName) : m_file(fileName)
{
    m_file.throwUnlessOpen();
    load(0);
}

void TmdFileStream::load(qint64 start)
{
    m_bufferStart = start;
    m_bufferCount = start < 0 ? 0 : qMax<qint64>(m_file.readAt(start, m_buffer.data(), BufferSize), 0);
}

quint8 TmdFileStream::ReadByteAt(qint64 index)
{
    if (index >= m_end)
        throw MorvaneError(u"Out of bounds"_s);
    if (index < m_bufferStart || index >= m_bufferStart + m_bufferCount) {
        load(index);
        if (m_bufferCount == 0)
            throw MorvaneError(u"Out of bounds"_s);
    }
    m_position = index + 1;
    return quint8(m_buffer[size_t(index - m_bufferStart)]);
}

quint16 TmdFileStream::ReadWord()
{
    const uchar bytes[2] = {ReadByte(), ReadByte()};
    return ::ReadWord(bytes, BigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
}

quint32 TmdFileStream::ReadLong()
{
    const uchar bytes[4] = {ReadByte(), ReadByte(), ReadByte(), ReadByte()};
    return ::ReadLong(bytes, BigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
}

QByteArray TmdFileStream::ReadString(qint64 count)
{
    QByteArray bytes;
    count = qMin(count, m_end - m_position);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 index = m_position;
        if (index < m_bufferStart || index >= m_bufferStart + m_bufferCount) {
            load(index);
            if (AtEnd())
                break;
        }
        bytes.append(char(ReadByteAt(index)));
    }
    return bytes;
}

void TmdExifStream::SetPosition(qint64 value)
{
    if (m_exifBase != 0 && value >= 0 && value - m_exifBase > MaxExifOffset)
        throw MorvaneError(u"Exif section out of bounds"_s);
    TmdFileStream::SetPosition(value);
}

void TmdExifStream::SetExifBase(qint64 base)
{
    m_exifBase = base;
    SetEnd(base + MaxExifOffset + 1);
}
