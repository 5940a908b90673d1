#pragma once

#include "metatags/TMetaTagReader.h"

#include <QByteArray>
#include <QString>

/// The byte offset of the first occurrence of `text` in the file, ignoring ASCII letter case;
/// -1 when it does not occur. Stops looking at `limit` bytes when that is not negative.
/// Raises when the file exists but cannot be opened.
qint64 FindTextInFile(QByteArrayView text, const QString& filePath, qint64 limit = -1);

/// Up to `count` bytes of the file from `offset`. Raises when the file cannot be opened.
QByteArray ReadFilePiece(const QString& filePath, qint64 offset, qint64 count);

/// The text between "<title>" and "</title>" of a .htm or .html file, trimmed, with line
/// breaks and tabs as blanks; entities are left as written.
QString HtmlTitle(const QString& filePath);

/// Serves HTML_Title.
class THtmlReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;
};
