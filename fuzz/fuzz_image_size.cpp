// Random bytes under every image extension the size tags know.
#include "ReaderFuzzFile.h"

#include "metatags/ImageSize.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    static std::array<ReaderFuzzFile, 6> files = {ReaderFuzzFile(".jpg"), ReaderFuzzFile(".gif"),
                                                  ReaderFuzzFile(".png"), ReaderFuzzFile(".bmp"),
                                                  ReaderFuzzFile(".ico"), ReaderFuzzFile(".tif")};
    for (ReaderFuzzFile& file : files) {
        int width = 0;
        int height = 0;
        ImageSize(file.write(data, size), width, height);
    }
    return 0;
}
