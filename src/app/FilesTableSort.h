#pragma once

#include "metatags/TMetaTagReader.h"
#include "util/NameOrder.h"

#include <QtCore/qnamespace.h>

#include <vector>

class TRenFile;

/// Orders rows by the sort key of a files table column: texts in the locale's order
/// ignoring case (names and paths with their numbers by value in the natural order),
/// sizes, times in whole seconds, digit numbers and lengths as numbers. Rows whose keys
/// are equal come in no defined order; descending reverses the key.
void SortRows(std::vector<TRenFile*>& rows, int column, Qt::SortOrder order,
              NameOrder nameOrder = NameOrder::Listing);

/// Orders rows by the value of a meta tag for each file: dates by time, other values as
/// names in the natural order; files without a value first.
void SortRowsByMetaTag(std::vector<TRenFile*>& rows, TMetaTagType tag, const MetaTagOptions& options,
                       Qt::SortOrder order);
