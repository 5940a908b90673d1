#include "metatags/ExifTiff.h"

#include "metatags/ReaderText.h"
#include "util/RuntimeLibrary.h"

#include <tiffio.h>

#include <cstdarg>

namespace {

#if TIFFLIB_MAJOR_VERSION != 4
#error "the soname below belongs to libtiff 4.5 and later 4.x"
#endif

/// libtiff is opened on the first TIFF file: most runs read none, and the library with
/// its codecs' libraries is most of what the command-line tool would load at start-up.
struct TiffCalls
{
    decltype(TIFFOpenOptionsAlloc)* openOptionsAlloc;
    decltype(TIFFOpenOptionsFree)* openOptionsFree;
    decltype(TIFFOpenOptionsSetErrorHandlerExtR)* setErrorHandler;
    decltype(TIFFOpenOptionsSetWarningHandlerExtR)* setWarningHandler;
    decltype(TIFFClientOpenExt)* clientOpen;
    decltype(TIFFClose)* close;
    decltype(TIFFGetField)* getField;
};

const TiffCalls& tiffCalls()
{
    // A missing library throws here and is tried again by the next file.
    static const TiffCalls calls = [] {
        const RuntimeLibrary library("libtiff.so.6");
        return TiffCalls{
            RUNTIME_FUNCTION(library, TIFFOpenOptionsAlloc),
            RUNTIME_FUNCTION(library, TIFFOpenOptionsFree),
            RUNTIME_FUNCTION(library, TIFFOpenOptionsSetErrorHandlerExtR),
            RUNTIME_FUNCTION(library, TIFFOpenOptionsSetWarningHandlerExtR),
            RUNTIME_FUNCTION(library, TIFFClientOpenExt),
            RUNTIME_FUNCTION(library, TIFFClose),
            RUNTIME_FUNCTION(library, TIFFGetField),
        };
    }();
    return calls;
}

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
    const TiffCalls& tiff = tiffCalls();
    TIFFOpenOptions* options = tiff.openOptionsAlloc();
    tiff.setErrorHandler(options, &silence, nullptr);
    tiff.setWarningHandler(options, &silence, nullptr);
    // "m" keeps libtiff from asking for a memory map.
    m_tiff = tiff.clientOpen("tiff", "rm", &m_file, &readProc, &writeProc, &seekProc, &closeProc, &sizeProc,
                             &mapProc, &unmapProc, options);
    tiff.openOptionsFree(options);
}

TiffFile::~TiffFile()
{
    if (m_tiff)
        tiffCalls().close(m_tiff);
}

QString TiffFile::asciiField(quint32 tag) const
{
    char* text = nullptr;
    if (!m_tiff || tiffCalls().getField(m_tiff, tag, &text) != 1 || !text)
        return QString();
    return DecodeFileText(QByteArrayView(text, qstrlen(text)));
}

std::optional<quint32> TiffFile::numberField(quint32 tag) const
{
    uint32_t value = 0;
    if (!m_tiff || tiffCalls().getField(m_tiff, tag, &value) != 1)
        return std::nullopt;
    return value;
}
