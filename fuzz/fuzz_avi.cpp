// Random bytes as an AVI file for its six header tags.
#include "ReaderFuzzFile.h"

#include "metatags/AviHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".avi");
    const QString& path = file.write(data, size);
    for (int tag = int(TMetaTagType::AVI_FramesPerSecond); tag <= int(TMetaTagType::AVI_Height); ++tag)
        AviValue(path, TMetaTagType(tag), QLocale::c());
    return 0;
}
