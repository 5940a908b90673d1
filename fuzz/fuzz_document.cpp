// Random bytes as a compound document with a summary property set.
#include "ReaderFuzzFile.h"

#include "metatags/DocumentProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".doc");
    ReadSummaryInformation(file.write(data, size));
    return 0;
}
