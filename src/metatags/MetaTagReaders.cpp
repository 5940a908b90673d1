#include "metatags/MetaTagReaders.h"

#include "metatags/AviHeader.h"
#include "metatags/CaptureDateTags.h"
#include "metatags/DocumentProperties.h"
#include "metatags/EmailHeaders.h"
#include "metatags/ExifTags.h"
#include "metatags/FileSigs.h"
#include "metatags/Hashes.h"
#include "metatags/HtmlTitle.h"
#include "metatags/Id3Tags.h"
#include "metatags/ImageSize.h"

#include <array>

// The one list of readers: each row names the first and last tag of its group.
const auto kMetaTagReaders = std::to_array<MetaTagReaderEntry>({
    {TMetaTagType::ID3_Artist, TMetaTagType::ID3_TrackNo, &CreateMetaTagReader<TId3Reader>},
    {TMetaTagType::HTML_Title, TMetaTagType::HTML_Title, &CreateMetaTagReader<THtmlReader>},
    {TMetaTagType::EXIF_Date, TMetaTagType::EXIF_Make, &CreateMetaTagReader<TExifReader>},
    {TMetaTagType::Image_WidthAndHeight, TMetaTagType::Image_Pixels, &CreateMetaTagReader<TImageSizeReader>},
    {TMetaTagType::Document_Title, TMetaTagType::Document_NumberOfPages,
     &CreateMetaTagReader<TDocumentReader>},
    {TMetaTagType::Hash_MD5, TMetaTagType::Hash_CRC32, &CreateMetaTagReader<THashReader>},
    {TMetaTagType::Email_DateSent, TMetaTagType::Email_Sender, &CreateMetaTagReader<TEmailReader>},
    {TMetaTagType::AVI_FramesPerSecond, TMetaTagType::AVI_Height, &CreateMetaTagReader<TAviReader>},
    {TMetaTagType::FileSig_Extension, TMetaTagType::FileSig_Description,
     &CreateMetaTagReader<TFileSigReader>},
    {TMetaTagType::EXIF_DateSubSec, TMetaTagType::EXIF_DateTakenSource,
     &CreateMetaTagReader<TCaptureDateReader>},
});

std::span<const MetaTagReaderEntry> MetaTagReaders() { return kMetaTagReaders; }

const MetaTagReaderEntry* FindMetaTagReader(TMetaTagType tag)
{
    for (const MetaTagReaderEntry& entry : kMetaTagReaders) {
        if (tag >= entry.First && tag <= entry.Last)
            return &entry;
    }
    return nullptr;
}
