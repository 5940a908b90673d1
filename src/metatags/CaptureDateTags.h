#pragma once

#include "metatags/CaptureFields.h"
#include "metatags/TMetaTagReader.h"
#include "util/DateTime.h"

#include <optional>

/// Serves the capture-date tags: the original date with its sub-seconds and its time zone
/// offset, and the best capture date with the name of the field it came from:
/// DateTimeOriginal, else DateTimeDigitized, else the first directory's DateTime, else a
/// movie's CreationTime, else the file's last-write time (FileModified). The camera clock
/// shift applies to every date but the file's.
class TCaptureDateReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    struct Taken
    {
        TDateTime date = kUnknownTime;
        QString source;
    };
    Taken taken(const QString& filePath, const MetaTagOptions& options) const;

    std::optional<CaptureFields> m_fields;
};
