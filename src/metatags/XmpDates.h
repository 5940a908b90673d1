#pragma once

#include "metatags/CaptureFields.h"

#include <QByteArrayView>

/// The capture dates of an XMP packet (an XMP file, a sidecar), as attributes of its
/// descriptions or as elements: the original date from exif:DateTimeOriginal or else
/// photoshop:DateCreated, the digitized one from exif:DateTimeDigitized or else
/// xmp:CreateDate, the first directory's from xmp:ModifyDate or else tiff:DateTime. XMP
/// writes "2019-07-04T21:15:30.45+02:00"; the fields get it as EXIF does, the wall-clock
/// time in the date and the fraction and offset of the original date beside it. A date
/// without a time of day is not taken: it would pass for midnight. Dates before a fault in
/// the packet are kept; entities are not expanded.
CaptureFields ReadXmpCaptureFields(QByteArrayView packet);
