// Random bytes as an HTML file for its title.
#include "ReaderFuzzFile.h"

#include "metatags/HtmlTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".html");
    HtmlTitle(file.write(data, size));
    return 0;
}
