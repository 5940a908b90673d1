// The plugin that reads capture dates through exiv2, for the formats the own reader does not
// know (HEIF/HEIC and CR3, which are ISO media files, and XMP sidecars).

#include "metatags/plugin/CaptureLibraryAbi.h"

#include <exiv2/exiv2.hpp>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_xmpToolkit;

// The XMP toolkit is not thread-safe; exiv2 calls this around its use.
void lockXmpToolkit(void* mutex, bool lock)
{
    auto* toolkit = static_cast<std::mutex*>(mutex);
    if (lock)
        toolkit->lock();
    else
        toolkit->unlock();
}

void initialise()
{
    // A broken file is reported by the return value; the library's own warnings would go to
    // the user's terminal.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::enableBMFF(true);
    Exiv2::XmpParser::initialize(&lockXmpToolkit, &g_xmpToolkit);
}

/// The file mapped into memory. The library's own file access seeks with a system call per
/// box, which costs more than the whole parse; only the pages it reads are loaded.
class MappedFile
{
public:
    explicit MappedFile(const char* path)
    {
        // A pipe put where a sidecar was expected must not block the open.
        const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return;
        struct stat status = {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* data = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                m_data = static_cast<const Exiv2::byte*>(data);
                m_size = size_t(status.st_size);
            }
        }
        close(fd);
    }
    ~MappedFile()
    {
        if (m_data)
            munmap(const_cast<Exiv2::byte*>(m_data), m_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const Exiv2::byte* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    const Exiv2::byte* m_data = nullptr;
    size_t m_size = 0;
};

std::string valueOf(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp, const std::string& key)
{
    try {
        if (key.rfind("Xmp.", 0) == 0) {
            const auto found = xmp.findKey(Exiv2::XmpKey(key));
            return found == xmp.end() ? std::string() : found->toString();
        }
        const auto found = exif.findKey(Exiv2::ExifKey(key));
        return found == exif.end() ? std::string() : found->toString();
    } catch (const std::exception&) {
        return std::string(); // a key this version of the library does not know
    }
}

void copyValues(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp, const char* const* keys, int count,
                char (*values)[kCaptureTextSize])
{
    for (int i = 0; i < count; ++i) {
        const std::string value = valueOf(exif, xmp, keys[i]);
        const size_t length = std::min(value.size(), size_t(kCaptureTextSize - 1));
        std::memcpy(values[i], value.data(), length);
        values[i][length] = '\0';
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
morvane_read_capture_texts_v1(const char* path, int format, const char* const* keys, int count,
                              char (*values)[kCaptureTextSize])
{
    static std::once_flag initialised;
    std::call_once(initialised, &initialise);
    for (int i = 0; i < count; ++i)
        values[i][0] = '\0';
    const MappedFile file(path);
    if (!file.data())
        return 0;
    try {
        if (format == kCaptureXmpPacket) {
            // The packet alone: a sidecar image would also turn its dates into EXIF ones in the
            // machine's time zone, which the program does not want.
            Exiv2::XmpData xmp;
            const std::string packet(reinterpret_cast<const char*>(file.data()), file.size());
            if (Exiv2::XmpParser::decode(xmp, packet) != 0)
                return 0;
            copyValues(Exiv2::ExifData(), xmp, keys, count, values);
            return 1;
        }
        if (format != kCaptureMediaFile)
            return 0;
        Exiv2::BasicIo::AutoPtr io(new Exiv2::MemIo(file.data(), long(file.size())));
        Exiv2::BmffImage image(io, false);
        image.readMetadata();
        copyValues(image.exifData(), image.xmpData(), keys, count, values);
        return 1;
    } catch (...) {
        return 0; // no exception may cross into the program
    }
}
