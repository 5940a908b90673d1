#include "metatags/HtmlTitle.h"

#include "metatags/ReaderText.h"
#include "util/FileReader.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QByteArrayMatcher>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kBlockSize = 1024;

// No title of a real page comes near this; a longer span means the tags enclose something
// else (a script, a whole document), which is cut here instead of read whole.
constexpr qint64 kMaxTitleBytes = 64 * 1024;

QByteArray asciiLower(QByteArray bytes)
{
    for (char& c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return bytes;
}

// Drops a UTF-8 sequence cut off at the end, so that the text still reads as UTF-8.
void dropCutCharacter(QByteArray& bytes)
{
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead < 4 && (quint8(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0)
        return;
    const quint8 first = quint8(bytes[lead]);
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (bytes.size() - lead < length)
        bytes.truncate(lead);
}

} // namespace

qint64 FindTextInFile(QByteArrayView text, const QString& filePath, qint64 limit)
{
    FileReader file(filePath, ReadPattern::Sequential);
    file.throwUnlessOpen();
    const QByteArray needle = asciiLower(text.toByteArray());
    const QByteArrayMatcher matcher(needle);
    // Each block is searched with the tail of the one before, so a match across blocks counts.
    QByteArray window;
    qint64 windowStart = 0;
    for (;;) {
        if (limit >= 0 && windowStart + window.size() >= limit + needle.size())
            return -1;
        const QByteArray block = file.read(kBlockSize);
        if (block.isEmpty())
            return -1;
        window += asciiLower(block);
        const qsizetype found = matcher.indexIn(window);
        if (found >= 0) {
            const qint64 offset = windowStart + found;
            return limit >= 0 && offset >= limit ? -1 : offset;
        }
        const qsizetype keep = qMin<qsizetype>(window.size(), needle.size() - 1);
        windowStart += window.size() - keep;
        window = window.right(keep);
    }
}

QByteArray ReadFilePiece(const QString& filePath, qint64 offset, qint64 count)
{
    FileReader file(filePath, ReadPattern::Sequential);
    file.throwUnlessOpen();
    file.seek(offset);
    return file.read(count);
}

QString HtmlTitle(const QString& filePath)
{
    const QString extension = WideUpperCase(WideExtractFileExt(filePath));
    if (extension != u".HTML"_s && extension != u".HTM"_s)
        return QString();
    // The closing tag first: without one there is nothing to look for, and the opening tag
    // then counts only before it.
    const qint64 close = FindTextInFile("</title>", filePath);
    if (close < 0)
        return QString();
    const qint64 open = FindTextInFile("<title>", filePath, close);
    if (open < 0)
        return QString();
    const qint64 start = open + 7;
    QByteArray bytes = ReadFilePiece(filePath, start, qMin(close - start, kMaxTitleBytes));
    if (close - start > kMaxTitleBytes)
        dropCutCharacter(bytes);
    QString title = TrimBlanks(DecodeFileText(bytes));
    for (QChar& c : title) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return title;
}

QString THtmlReader::Value(TMetaTagType, const QString& filePath, const MetaTagOptions&)
{
    return HtmlTitle(filePath);
}
