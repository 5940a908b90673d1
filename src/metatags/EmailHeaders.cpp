#include "metatags/EmailHeaders.h"

#include "metatags/ReaderText.h"
#include "util/DateTimeFormat.h"
#include "util/FileReader.h"
#include "util/WideStrings.h"

#include <QDateTime>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kBufferSize = 4096;

// Header lines are at most 998 characters long by the mail format; some mailers write
// longer ones unfolded, so allow far more, but a longer stretch without a line break is
// no header block (a picture, an archive) and ends the search instead of being held.
constexpr qsizetype kMaxHeaderLine = 64 * 1024;

int number(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

/// The text before the next blank (all of it when there is none); `text` keeps what
/// follows, trimmed.
QString takeWord(QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    const QString word = blank < 0 ? text : text.first(blank);
    text = blank < 0 ? QString() : TrimBlanks(text.mid(blank + 1));
    return word;
}

int monthNumber(const QString& name)
{
    static const std::array<QStringView, 12> kMonths = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                        u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (name.compare(kMonths[i], Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

/// Reads lines as a text file does: a line ends at CR, LF or CR LF. A line longer than
/// kMaxHeaderLine ends the reading, as the end of the file does.
class LineReader
{
public:
    explicit LineReader(const QString& filePath) : m_file(filePath, ReadPattern::Sequential)
    {
        m_file.throwUnlessOpen();
    }

    bool next(QByteArray& line)
    {
        line.clear();
        for (;;) {
            if (m_at == m_buffer.size() && !fill())
                return !line.isEmpty();
            const char c = m_buffer[m_at++];
            if (m_pendingLineFeed == PendingLineFeed::Yes) {
                m_pendingLineFeed = PendingLineFeed::No;
                if (c == '\n')
                    continue;
            }
            if (c == '\r' || c == '\n') {
                m_pendingLineFeed = c == '\r' ? PendingLineFeed::Yes : PendingLineFeed::No;
                return true;
            }
            if (line.size() == kMaxHeaderLine) {
                line.clear();
                return false;
            }
            line.append(c);
        }
    }

private:
    enum class PendingLineFeed { No, Yes };

    bool fill()
    {
        m_buffer = m_file.read(kBufferSize);
        m_at = 0;
        return !m_buffer.isEmpty();
    }

    FileReader m_file;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    PendingLineFeed m_pendingLineFeed = PendingLineFeed::No;
};

QString formatDate(const QString& text, const MetaTagOptions& options)
{
    const std::optional<TDateTime> date = ParseEmailDate(text);
    return date ? FormatDateTime(options.DateTimeFormat, *date, options.Locale) : QString();
}

} // namespace

std::optional<TDateTime> ParseEmailDate(const QString& input)
{
    QString text = TrimBlanks(input);
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text = TrimBlanks(text.mid(comma + 1));

    int zoneMinutes = 0;
    for (const QChar sign : {u'-', u'+'}) {
        const qsizetype at = text.indexOf(sign);
        if (at < 0)
            continue;
        const int factor = sign == u'-' ? -1 : 1;
        zoneMinutes =
            factor
            * (number(QStringView(text).mid(at + 1, 2)) * 60 + number(QStringView(text).mid(at + 3, 2)));
        text = TrimBlanks(text.first(at));
    }

    DateTimeParts parts;
    parts.day = number(takeWord(text));
    parts.month = monthNumber(takeWord(text));
    parts.year = number(takeWord(text));
    const qsizetype colon = text.indexOf(u':');
    parts.hour = number(QStringView(text).first(qMax<qsizetype>(colon, 0)));
    text = text.mid(colon + 1);
    // Without a second colon ("14:30") minutes and seconds stay 0.
    const qsizetype second = text.indexOf(u':');
    if (second >= 0) {
        parts.minute = number(QStringView(text).first(second));
        parts.second = number(QStringView(text).mid(3, 2));
    }

    TDateTime written = 0;
    if (!TryEncodeDateTime(parts, written))
        return std::nullopt;
    // The written time less the zone is universal time, shown here as local time.
    const QDateTime universal(QDate(parts.year, parts.month, parts.day),
                              QTime(parts.hour, parts.minute, parts.second), Qt::UTC);
    const TDateTime local = DateTimeFromUnixTime(universal.toSecsSinceEpoch() - qint64(zoneMinutes) * 60);
    if (local == kUnknownTime)
        return std::nullopt;
    return local;
}

QString EmailValue(const QString& filePath, TMetaTagType tag, const MetaTagOptions& options)
{
    const QLatin1StringView header = tag == TMetaTagType::Email_DateSent  ? "Date:"_L1
                                     : tag == TMetaTagType::Email_Subject ? "Subject:"_L1
                                                                          : "From:"_L1;
    LineReader reader(filePath);
    QByteArray bytes;
    while (reader.next(bytes)) {
        const QString line = TrimBlanks(DecodeFileText(bytes));
        if (line.isEmpty())
            return QString();
        if (!line.startsWith(header, Qt::CaseInsensitive))
            continue;
        const QString rest = TrimBlanks(line.mid(header.size()));
        const QString value = tag == TMetaTagType::Email_DateSent ? formatDate(rest, options) : rest;
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString TEmailReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options)
{
    return EmailValue(filePath, tag, options);
}
