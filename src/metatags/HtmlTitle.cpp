#include "metatags/HtmlTitle.h"

#include "metatags/HtmlEntities.h"
#include "metatags/ReaderText.h"
#include "util/FileReader.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QStringDecoder>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kBlockSize = 1024;

// No title of a real page comes near this; a longer span means the tags enclose something
// else (a script, a whole document), which is cut here instead of kept whole.
constexpr qsizetype kMaxTitle = 64 * 1024;

// A tag name with this much white space after it is taken for no tag.
constexpr qsizetype kMaxTag = 1024;

char16_t asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 'A' && u <= 'Z' ? char16_t(u - 'A' + 'a') : u;
}

bool isHtmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

struct TagMatch
{
    qsizetype Start = 0;
    qsizetype End = 0; // after the ">"
};

// The first "<" + name + white space + ">" in the text, ignoring ASCII letter case. When
// there is none, `rest` is where a tag that the end of the text cut off may begin (the
// text's size when none may).
std::optional<TagMatch> findTag(QStringView text, QStringView name, qsizetype& rest)
{
    rest = text.size();
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open + 1)) {
        qsizetype i = open + 1;
        qsizetype matched = 0;
        while (matched < name.size() && i < text.size() && asciiLower(text[i]) == name[matched]) {
            ++i;
            ++matched;
        }
        if (matched == name.size()) {
            while (i < text.size() && isHtmlSpace(text[i]))
                ++i;
        }
        if (i == text.size()) {
            if (i - open <= kMaxTag)
                rest = open;
            return std::nullopt;
        }
        if (matched == name.size() && text[i] == u'>')
            return TagMatch{open, i + 1};
    }
    return std::nullopt;
}

// The title found in a page's text, given piece by piece as the file is read; only the
// tail that may hold a tag cut in two is kept between pieces.
class TitleScanner
{
public:
    // True once the closing tag has been found.
    bool feed(QStringView piece)
    {
        m_pending += piece;
        qsizetype rest = 0;
        if (!m_inTitle) {
            const std::optional<TagMatch> opening = findTag(m_pending, u"title", rest);
            if (!opening) {
                m_pending.remove(0, rest);
                return false;
            }
            m_pending.remove(0, opening->End);
            m_inTitle = true;
        }
        const std::optional<TagMatch> closing = findTag(m_pending, u"/title", rest);
        appendTitle(QStringView(m_pending).first(closing ? closing->Start : rest));
        m_pending.remove(0, closing ? m_pending.size() : rest);
        m_found = closing.has_value();
        return m_found;
    }

    bool found() const { return m_found; }
    QString title() const { return m_title; }
    bool cut() const { return m_cut; }

private:
    void appendTitle(QStringView text)
    {
        const qsizetype room = kMaxTitle - m_title.size();
        m_cut = m_cut || text.size() > room;
        m_title += text.first(qMin(room, text.size()));
    }

    QString m_pending;
    QString m_title;
    bool m_inTitle = false;
    bool m_found = false;
    bool m_cut = false;
};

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

std::optional<QStringDecoder::Encoding> utf16Order(QByteArrayView head)
{
    if (head.startsWith("\xFF\xFE"))
        return QStringDecoder::Utf16LE;
    if (head.startsWith("\xFE\xFF"))
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

QString HtmlTitle(const QString& filePath)
{
    const QString extension = WideUpperCase(WideExtractFileExt(filePath));
    if (extension != u".HTML"_s && extension != u".HTM"_s)
        return QString();
    FileReader file(filePath, ReadPattern::Sequential);
    file.throwUnlessOpen();

    // A page with a UTF-16 byte-order mark is UTF-16; any other is scanned one character per
    // byte, and its title decoded once it is cut out.
    QByteArray block = file.read(kBlockSize);
    std::optional<QStringDecoder> utf16;
    if (const std::optional<QStringDecoder::Encoding> order = utf16Order(block)) {
        utf16.emplace(*order);
        block.remove(0, 2);
    }
    TitleScanner scanner;
    while (!block.isEmpty()
           && !scanner.feed(utf16 ? QString(utf16->decode(block)) : QString::fromLatin1(block)))
        block = file.read(kBlockSize);
    if (!scanner.found())
        return QString();

    QString title = scanner.title();
    if (!utf16) {
        QByteArray bytes = title.toLatin1();
        if (scanner.cut())
            dropCutCharacter(bytes);
        title = DecodeFileText(bytes);
    } else if (scanner.cut() && !title.isEmpty() && title.back().isHighSurrogate()) {
        title.chop(1);
    }
    title = TrimBlanks(DecodeHtmlEntities(title));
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
