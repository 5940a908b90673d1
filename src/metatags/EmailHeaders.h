#pragma once

#include "metatags/TMetaTagReader.h"
#include "util/DateTime.h"

#include <QString>

#include <optional>

/// The moment of a "Date:" header such as "Wed, 08 Nov 2006 14:30:00 +0300", in the local
/// time of this computer (the zone converts the written time to universal time first), so
/// that mails from different zones sort as they were sent. Nothing for an impossible date.
/// Numbers that do not parse count as 0; without seconds ("14:30") the minutes are 0 too.
std::optional<TDateTime> ParseEmailDate(const QString& text);

/// Email_DateSent, Email_Subject or Email_Sender: the first non-empty header of its name in
/// the header block (up to the first empty line, or a line of more than 64 KiB), raw as
/// written. Raises when the file exists but cannot be opened.
QString EmailValue(const QString& filePath, TMetaTagType tag, const MetaTagOptions& options);

/// Serves the three e-mail tags.
class TEmailReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;
};
