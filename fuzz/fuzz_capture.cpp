// Random bytes as the capture-date reader's ISO image files (behind a HEIF and a CR3 file
// type box) and as they stand (XMP, JPEG, TIFF, movies, told by their first bytes).
#include "ReaderFuzzFile.h"

#include "metatags/CaptureFields.h"

#include <string>

namespace {

// A file type box of 16 bytes: that brand, version 0.
std::string fileType(const char* brand)
{
    return std::string(3, '\0') + char(16) + "ftyp" + brand + std::string(4, '\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".heic");
    static const std::string heif = fileType("heic");
    static const std::string canonRaw = fileType("crx ");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& content : {heif + bytes, canonRaw + bytes, bytes})
        ReadCaptureFields(file.write(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    return 0;
}
