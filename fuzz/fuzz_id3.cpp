// Random bytes as an audio file: ID3v2 at the start, ID3v1 and Lyrics3 at the end.
#include "ReaderFuzzFile.h"

#include "metatags/Id3Tags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".mp3");
    const QString& path = file.write(data, size);
    for (int tag = int(TMetaTagType::ID3_Artist); tag <= int(TMetaTagType::ID3_TrackNo); ++tag)
        ID3Value(path, TMetaTagType(tag));
    return 0;
}
