#include "util/NumberFormats.h"

#include "util/LocaleText.h"

#include <QLocale>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// "0.##": at most two decimals, no trailing zeros.
QString FormatUpToTwoDecimals(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

QString FormatFileSize(qint64 size)
{
    constexpr double kKb = 1024.0;
    if (size < 1024)
        return QString::number(size) + u" bytes"_s;
    if (size < 1024 * 1024)
        return FormatUpToTwoDecimals(double(size) / kKb) + u" Kb"_s;
    if (size < 1024LL * 1024 * 1024)
        return FormatUpToTwoDecimals(double(size) / (kKb * kKb)) + u" Mb"_s;
    return FormatUpToTwoDecimals(double(size) / (kKb * kKb * kKb)) + u" Gb"_s;
}

QString FormatThousands(const QString& separator, qint64 value)
{
    const QString digits = QString::number(value);
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits.at(i);
    }
    return result;
}

QString FormatSizeInBytes(qint64 size) { return FormatThousands(QLocale().groupSeparator(), size); }

QString ExtractDigits(const QString& s)
{
    QString result;
    for (QChar c : s) {
        if (IsLocaleDigit(c))
            result += c;
    }
    return result;
}

qint64 DigitsToInt64(const QString& s)
{
    qint64 value = 0;
    bool any = false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            continue;
        any = true;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return any ? value : 0;
}

qint64 HexToInt64(const QString& s)
{
    QString text = s.toUpper();
    if (text.endsWith(u'H'))
        text.chop(1);
    if (text.isEmpty())
        return 0;
    quint64 value = 0;
    int significant = 0;
    for (QChar c : std::as_const(text)) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            return 0;
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > 16)
            return 0;
        value = value << 4 | unsigned(digit);
    }
    return qint64(value);
}

QString IntArrayToText(const QList<int>& values)
{
    QString text;
    for (int v : values)
        text += QString::number(v) + u'|';
    return text;
}

QList<int> TextToIntArray(const QString& text)
{
    QList<int> values;
    const QStringList pieces = text.split(u'|', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        bool ok = false;
        const int v = piece.toInt(&ok);
        if (ok)
            values.append(v);
    }
    return values;
}
