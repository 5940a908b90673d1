#include "script/ScriptFormat.h"

#include "script/ScriptConvert.h"
#include "script/ScriptProgram.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

struct Decimal
{
    QString digits; // significant digits, no leading zero unless the value is zero
    int exponent;   // value = 0.digits * 10^exponent
};

Decimal decimalOf(double v)
{
    const QString s = QString::asprintf("%.14e", std::fabs(v));
    const qsizetype e = s.indexOf(u'e');
    Decimal d;
    d.digits = s.left(1) + s.mid(2, e - 2);
    d.exponent = s.mid(e + 1).toInt() + 1;
    if (v == 0)
        d.exponent = 1;
    return d;
}

// Rounds `digits` to `keep` digits, half away from zero; a carry may lengthen it by one.
QString roundDigits(QString digits, int keep, int& exponent)
{
    if (keep < 0)
        return QString();
    if (keep >= digits.size())
        return digits + QString(keep - digits.size(), u'0');
    const bool up = digits[keep].unicode() >= u'5';
    digits.truncate(keep);
    if (up) {
        int k = keep - 1;
        while (k >= 0 && digits[k] == u'9') {
            digits[k] = u'0';
            --k;
        }
        if (k < 0) {
            digits.prepend(u'1');
            if (keep > 0)
                digits.chop(1);
            ++exponent;
        } else {
            digits[k] = QChar(char16_t(digits[k].unicode() + 1));
        }
    }
    return digits;
}

QString groupThousands(const QString& integer)
{
    QString out;
    const qsizetype n = integer.size();
    for (qsizetype k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0)
            out += u',';
        out += integer[k];
    }
    return out;
}

QString scientificText(double v, int precision)
{
    Decimal d = decimalOf(v);
    precision = std::clamp(precision, 1, 15);
    int exponent = d.exponent;
    const QString digits = roundDigits(d.digits, precision, exponent);
    const int e = v == 0 ? 0 : exponent - 1;
    QString out = v < 0 ? u"-"_s : QString();
    out += digits.left(1);
    if (digits.size() > 1)
        out += u'.' + digits.mid(1);
    out += u"E"_s + (e < 0 ? u'-' : u'+') + QString::number(std::abs(e)).rightJustified(3, u'0');
    return out;
}

// The shortest of fixed and scientific at `precision` significant digits: scientific once the
// integer part needs more digits than that, or below 1E-5.
QString generalText(double v, int precision)
{
    if (!std::isfinite(v))
        return floatToText(v);
    if (precision <= 0 || precision > 15)
        precision = 15;
    Decimal d = decimalOf(v);
    int exponent = d.exponent;
    QString digits = roundDigits(d.digits, precision, exponent);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const QString sign = v < 0 ? u"-"_s : QString();
    if (v == 0)
        return u"0"_s;
    if (exponent > precision || exponent < -4) {
        QString out = sign + digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        return out + u'E' + QString::number(exponent - 1);
    }
    if (exponent <= 0)
        return sign + u"0."_s + QString(-exponent, u'0') + digits;
    if (digits.size() <= exponent)
        return sign + digits + QString(exponent - digits.size(), u'0');
    return sign + digits.left(exponent) + u'.' + digits.mid(exponent);
}

[[noreturn]] void badFormat(const QString& format)
{
    raise(u"Format '%1' invalid or incompatible with argument"_s.arg(format));
}

} // namespace

QString fixedText(double v, int decimals, bool thousands)
{
    Decimal d = decimalOf(v);
    int exponent = d.exponent;
    const int keep = exponent + decimals;
    QString digits = roundDigits(d.digits, std::max(keep, 0), exponent);
    if (keep < 0)
        digits.clear();
    // Place the point: `exponent` digits before it.
    QString integer, fraction;
    if (exponent <= 0) {
        integer = u"0"_s;
        fraction = QString(-exponent, u'0') + digits;
    } else {
        integer = digits.left(exponent);
        if (integer.size() < exponent)
            integer += QString(exponent - integer.size(), u'0');
        fraction = digits.mid(exponent);
    }
    fraction = fraction.left(decimals);
    if (fraction.size() < decimals)
        fraction += QString(decimals - fraction.size(), u'0');
    if (integer.isEmpty())
        integer = u"0"_s;
    if (thousands)
        integer = groupThousands(integer);
    QString out = integer;
    if (decimals > 0)
        out += u'.' + fraction;
    bool zero = true;
    for (QChar c : out)
        if (c.isDigit() && c != u'0')
            zero = false;
    return (v < 0 && !zero ? u"-"_s : QString()) + out;
}

QString pascalFormat(const QString& format, const ValueVec& args)
{
    QString out;
    qsizetype argIndex = 0;
    const qsizetype n = format.size();
    for (qsizetype p = 0; p < n;) {
        const QChar c = format[p];
        if (c != u'%') {
            out += c;
            ++p;
            continue;
        }
        ++p;
        if (p < n && format[p] == u'%') {
            out += u'%';
            ++p;
            continue;
        }
        auto number = [&](int& value) -> bool {
            if (p < n && format[p] == u'*') {
                ++p;
                if (argIndex >= qsizetype(args.size()) || !args[size_t(argIndex)].isInt())
                    badFormat(format);
                value = int(std::clamp<int64_t>(args[size_t(argIndex++)].i(), -100000, 100000));
                return true;
            }
            bool any = false;
            value = 0;
            while (p < n && format[p].isDigit() && format[p].unicode() < 128) {
                value = std::min(value * 10 + (format[p].unicode() - u'0'), 100000);
                ++p;
                any = true;
            }
            return any;
        };
        // An index "N:" comes first; digits without the colon are the width.
        const qsizetype start = p;
        int first = 0;
        if (p < n && format[p] != u'*' && number(first) && p < n && format[p] == u':') {
            argIndex = first;
            ++p;
        } else {
            p = start;
        }
        bool left = false;
        if (p < n && format[p] == u'-') {
            left = true;
            ++p;
        }
        int width = 0, precision = -1;
        number(width);
        if (p < n && format[p] == u'.') {
            ++p;
            if (!number(precision))
                precision = 0;
        }
        if (p >= n)
            badFormat(format);
        const char16_t type = format[p].toLower().unicode();
        ++p;
        if (argIndex >= qsizetype(args.size()))
            badFormat(format);
        const Value& a = args[size_t(argIndex++)];
        QString text;
        switch (type) {
        case u'd':
        case u'u': {
            if (!a.isInt())
                badFormat(format);
            const int64_t v = a.i();
            QString digits =
                type == u'u' ? QString::number(v < 0 && v >= INT32_MIN ? uint64_t(uint32_t(v)) : uint64_t(v))
                             : QString::number(v < 0 ? 0 - uint64_t(v) : uint64_t(v));
            if (precision > digits.size())
                digits = digits.rightJustified(precision, u'0');
            text = (type == u'd' && v < 0 ? u"-"_s : QString()) + digits;
            break;
        }
        case u'x':
        case u'p': {
            if (!a.isInt())
                badFormat(format);
            const int64_t v = a.i();
            text = QString::number(
                       v < 0 && v >= INT32_MIN && type == u'x' ? uint64_t(uint32_t(v)) : uint64_t(v), 16)
                       .toUpper();
            if (type == u'p')
                text = text.rightJustified(16, u'0');
            else if (precision > text.size())
                text = text.rightJustified(precision, u'0');
            break;
        }
        case u's':
            if (a.isInt() || a.isFloat() || a.isEmpty())
                badFormat(format);
            text = variantText(a);
            if (precision >= 0)
                text.truncate(precision);
            break;
        case u'f':
        case u'e':
        case u'g':
        case u'n':
        case u'm': {
            if (!a.isFloat() && !a.isInt())
                badFormat(format);
            const double v = a.isInt() ? double(a.i()) : a.f();
            if (std::isnan(v) || std::isinf(v)) {
                text = floatToText(v);
                break;
            }
            switch (type) {
            case u'f': text = fixedText(v, precision < 0 ? 2 : std::min(precision, 18), false); break;
            case u'n': text = fixedText(v, precision < 0 ? 2 : std::min(precision, 18), true); break;
            case u'm': text = fixedText(v, precision < 0 ? 2 : std::min(precision, 18), true) + u'$'; break;
            case u'e': text = scientificText(v, precision < 0 ? 15 : precision); break;
            default: text = generalText(v, precision); break;
            }
            break;
        }
        default: badFormat(format);
        }
        if (text.size() < width)
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }
    return out;
}

} // namespace script
