#include "metatags/ExifTiff.h"

#include "metatags/ReaderText.h"

#include <tiffio.h>

#include <cstdarg>

namespace {

// libtiff reads through these callbacks, so the file is opened by its wide path like any other.
FileReader& fileOf(thandle_t handle) { return *static_cast<FileReader*>(handle); }

tmsize_t readProc(thandle_t handle, void* buffer, tmsize_t size)
{
    return tmsize_t(fileOf(handle).read(static_cast<char*>(buffer), size));
}

tmsize_t writeProc(thandle_t, void*, tmsize_t) { return -1; }

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    FileReader& file = fileOf(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file.pos();
    else if (whence == SEEK_END)
        base = file.size();
    const qint64 target = base + qint64(offset);
    return file.seek(target) ? toff_t(target) : toff_t(-1);
}

int closeProc(thandle_t) { return 0; }

toff_t sizeProc(thandle_t handle) { return toff_t(qMax<qint64>(fileOf(handle).size(), 0)); }

int mapProc(thandle_t, void**, toff_t*) { return 0; }

void unmapProc(thandle_t, void*, toff_t) {}

// Returning 1 keeps the report from the library's process-wide handlers.
int silence(TIFF*, void*, const char*, const char*, va_list) { return 1; }

} // namespace

TiffFile::TiffFile(const QString& fileName) : m_file(fileName)
{
    if (!m_file.isOpen())
        return;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, &silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &silence, nullptr);
    // "m" keeps libtiff from asking for a memory map.
    m_tiff = TIFFClientOpenExt("tiff", "rm", &m_file, &readProc, &writeProc, &seekProc, &closeProc, &sizeProc,
                               &mapProc, &unmapProc, options);
    TIFFOpenOptionsFree(options);
}

TiffFile::~TiffFile()
{
    if (m_tiff)
        TIFFClose(m_tiff);
}

QString TiffFile::asciiField(quint32 tag) const
{
    char* text = nullptr;
    if (!m_tiff || TIFFGetField(m_tiff, tag, &text) != 1 || !text)
        return QString();
    return DecodeFileText(QByteArrayView(text, qstrlen(text)));
}

std::optional<quint32> TiffFile::numberField(quint32 tag) const
{
    uint32_t value = 0;
    if (!m_tiff || TIFFGetField(m_tiff, tag, &value) != 1)
        return std::nullopt;
    return value;
}
