#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// Replaces every known tag in `newName` by its value for the file at `filePath`. A tag inside
/// a value is expanded in its turn, up to MaxMetaTagReplacements replacements per call, so a
/// value that holds its own tag cannot loop; tags past the bound stay as plain text.
void ExpandMetaTags(QString& newName, const QString& filePath, const MetaTagOptions& options);

/// More than any real name holds: a name part has at most 255 bytes, so a few dozen tags.
inline constexpr int MaxMetaTagReplacements = 1000;

/// Finds the next known tag starting at or after `position` (from 0), removes it from `text`,
/// and reports where it began and which tag it was. A rejected candidate's closing delimiter
/// may open the next one.
bool FindNextMetaTag(QString& text, qsizetype& position, TMetaTagType& tagType);
