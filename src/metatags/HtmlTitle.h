#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// The title of a .htm or .html file: the text between the first "<title>" and the
/// "</title>" after it (either tag in any letter case, white space allowed before its ">"),
/// read as UTF-16 after a UTF-16 byte-order mark and otherwise as UTF-8 when valid, else
/// Windows-1252; character references decoded, trimmed, line breaks and tabs as blanks.
/// Raises when the file exists but cannot be opened.
QString HtmlTitle(const QString& filePath);

/// Serves HTML_Title.
class THtmlReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;
};
