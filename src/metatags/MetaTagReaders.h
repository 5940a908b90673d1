#pragma once

#include "metatags/TMetaTagReader.h"

#include <span>

/// Every reader with the range of tags it serves, in tag order.
std::span<const MetaTagReaderEntry> MetaTagReaders();

/// The row serving `tag`; nullptr for the tags the expansion computes itself (1 to 8).
const MetaTagReaderEntry* FindMetaTagReader(TMetaTagType tag);
