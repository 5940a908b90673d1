// The plugin that reads capture dates through exiv2, for the formats the own reader does not
// know (HEIF/HEIC and CR3, which are ISO media files, and XMP sidecars).

#include "metatags/plugin/CaptureLibraryAbi.h"

#include <exiv2/exiv2.hpp>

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

std::string valueOf(const Exiv2::Image& image, const std::string& key)
{
    try {
        if (key.rfind("Xmp.", 0) == 0) {
            const auto found = image.xmpData().findKey(Exiv2::XmpKey(key));
            return found == image.xmpData().end() ? std::string() : found->toString();
        }
        // A sidecar's EXIF values are the library's conversions of its XMP dates into the
        // machine's time zone; the program reads the XMP dates themselves.
        if (dynamic_cast<const Exiv2::XmpSidecar*>(&image))
            return std::string();
        const auto found = image.exifData().findKey(Exiv2::ExifKey(key));
        return found == image.exifData().end() ? std::string() : found->toString();
    } catch (const std::exception&) {
        return std::string(); // a key this version of the library does not know
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
morvane_read_capture_texts_v1(const char* path, const char* const* keys, int count,
                              char (*values)[kCaptureTextSize])
{
    static std::once_flag initialised;
    std::call_once(initialised, &initialise);
    for (int i = 0; i < count; ++i)
        values[i][0] = '\0';
    try {
        const auto image = Exiv2::ImageFactory::open(path);
        image->readMetadata();
        for (int i = 0; i < count; ++i) {
            const std::string value = valueOf(*image, keys[i]);
            const size_t length = std::min(value.size(), size_t(kCaptureTextSize - 1));
            std::memcpy(values[i], value.data(), length);
            values[i][length] = '\0';
        }
        return 1;
    } catch (...) {
        return 0; // no exception may cross into the program
    }
}
