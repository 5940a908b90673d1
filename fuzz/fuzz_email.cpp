// Random bytes as an e-mail file for its three header tags.
#include "ReaderFuzzFile.h"

#include "metatags/EmailHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ReaderFuzzFile file(".eml");
    const QString& path = file.write(data, size);
    const MetaTagOptions options;
    for (TMetaTagType tag :
         {TMetaTagType::Email_DateSent, TMetaTagType::Email_Subject, TMetaTagType::Email_Sender})
        EmailValue(path, tag, options);
    ParseEmailDate(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
