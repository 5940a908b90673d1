#include "metatags/MetaTagReaders.h"

#include "metatags/FileSigs.h"
#include "metatags/Hashes.h"

#include <array>

// The one list of readers: each row names the first and last tag of its group.
const auto kMetaTagReaders = std::to_array<MetaTagReaderEntry>({
    {TMetaTagType::Hash_MD5, TMetaTagType::Hash_CRC32, &CreateMetaTagReader<THashReader>},
    {TMetaTagType::FileSig_Extension, TMetaTagType::FileSig_Description, &CreateMetaTagReader<TFileSigReader>},
});

std::span<const MetaTagReaderEntry> MetaTagReaders()
{
    return kMetaTagReaders;
}

const MetaTagReaderEntry* FindMetaTagReader(TMetaTagType tag)
{
    for (const MetaTagReaderEntry& entry : kMetaTagReaders) {
        if (tag >= entry.First && tag <= entry.Last)
            return &entry;
    }
    return nullptr;
}
