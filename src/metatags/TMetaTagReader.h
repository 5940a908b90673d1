#pragma once

#include "metatags/MetaTagCatalogue.h"
#include "util/DateTimeFormat.h"

#include <QLocale>
#include <QString>

#include <memory>

/// What the tag values depend on besides the file: the caller reads them from its settings.
struct MetaTagOptions
{
    /// The date-time pattern that formats every date value: a reader gives a date as
    /// FormatDate(value).
    QString DateTimeFormat = QStringLiteral("dd-mm-yyyy hh.nn.ss");
    /// Day and month names, date and time formats and separators, the decimal separator.
    QLocale Locale = QLocale::system();
    /// Minutes added to the dates a camera's clock wrote, for a clock that was wrong; file
    /// dates stay as they are.
    qint64 ClockShiftMinutes = 0;

    /// `date` in DateTimeFormat and Locale; empty for kUnknownTime, a date there is none of.
    QString FormatDate(TDateTime date) const
    {
        return date == kUnknownTime ? QString() : FormatDateTime(DateTimeFormat, date, Locale);
    }
};

/// Reads the values of one group of tags (audio tags, EXIF, hashes, ...) out of a file.
///
/// To add a reader: derive from this class, implement Value, and add one line for it to the
/// list in MetaTagReaders.cpp with the first and last tag of its group.
///
/// The expansion makes one reader object per call of ExpandMetaTags, which concerns a single
/// file, and only when a tag of the reader's group occurs; the object is dropped at the end of
/// that call. So a reader may keep what it has read (a parsed header, a list of fields) in
/// members and answer the next tag of its group from them without reading the file again;
/// it needs no check that the path is the same. A reader that keeps nothing is just as right.
/// The expansion also reuses the value of a tag that occurs twice in one call, so a reader
/// is asked once per tag.
class TMetaTagReader
{
public:
    virtual ~TMetaTagReader() = default;

    /// The value of `tag` (one of the reader's group) for `filePath`, which named an item other
    /// than a folder when the expansion began. Empty when the file holds no such value or is not of
    /// the reader's format. Throws MorvaneError where reading the tag raises (a file that
    /// exists but cannot be opened, for the readers that let that through).
    virtual QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) = 0;
};

/// One row of the reader list: the readers' tags are the range First to Last.
struct MetaTagReaderEntry
{
    TMetaTagType First;
    TMetaTagType Last;
    std::unique_ptr<TMetaTagReader> (*Create)();
};

template <class Reader>
std::unique_ptr<TMetaTagReader> CreateMetaTagReader()
{
    return std::make_unique<Reader>();
}
