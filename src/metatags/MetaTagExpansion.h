#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>
#include <QStringList>

/// Replaces every known tag in `newName` by its value for the file at `filePath`, or by its
/// first fallback that is not empty where that value is empty. A tag inside
/// a value is expanded in its turn, up to MaxMetaTagReplacements replacements per call, so a
/// value that holds its own tag cannot loop; tags past the bound stay as plain text.
void ExpandMetaTags(QString& newName, const QString& filePath, const MetaTagOptions& options);

/// More than any real name holds: a name part has at most 255 bytes, so a few dozen tags.
inline constexpr int MaxMetaTagReplacements = 1000;

/// Stands between a tag's name and what replaces an empty value: ":ID3_Artist?Unknown:".
/// No file name holds it, and no rule's list separator ("*|*") has it beside a tag's name,
/// so no text written before it meant anything meant something else.
inline constexpr char16_t MetaTagFallbackSeparator = u'?';

/// A tag as it stands in text, with what replaces its value when that is empty: each
/// fallback in turn, the first that is not empty winning. A fallback is the name of another
/// tag (without delimiters), or text; text in double quotes is text even where it reads as
/// a tag's name. ":EXIF_Date?File_DateModified?no date:" has two fallbacks.
struct MetaTagReference
{
    TMetaTagType Tag = TMetaTagType::None;
    QStringList Fallbacks;
};

/// The reference a candidate names (its delimiters included or not); Tag None when its text
/// before the first fallback separator names no tag.
MetaTagReference MetaTagReferenceOf(QStringView candidate);

/// Finds the next known tag starting at or after `position` (from 0), removes it from `text`,
/// and reports where it began and which tag it was, with its fallbacks. A rejected
/// candidate's closing delimiter may open the next one.
bool FindNextMetaTag(QString& text, qsizetype& position, MetaTagReference& found);

/// The value of one tag for one file; empty for every tag when `filePath` is not an existing
/// regular file or a link to one (a folder, pipe, device or socket is not).
QString MetaTagValue(const QString& filePath, TMetaTagType tag, const MetaTagOptions& options);
