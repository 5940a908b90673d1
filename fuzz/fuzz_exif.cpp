// Random bytes as a JPEG and as a TIFF file for the three EXIF tags.
#include "ReaderFuzzFile.h"

#include "metatags/ExifTags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile jpeg(".jpg");
    static ReaderFuzzFile tiff(".tif");
    const MetaTagOptions options;
    for (const QString* path : {&jpeg.write(data, size), &tiff.write(data, size)}) {
        TExifReader reader;
        for (TMetaTagType tag : {TMetaTagType::EXIF_Date, TMetaTagType::EXIF_Model, TMetaTagType::EXIF_Make})
            reader.Value(tag, *path, options);
    }
    return 0;
}
