#include "util/FileNameCodec.h"

#include <cerrno>

namespace {

// Length of the valid UTF-8 sequence at p (1..4), or 0 when the byte at p does not
// start one. Overlong forms, surrogates and code points above U+10FFFF are invalid.
int ValidSequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b == 0xE0)
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if (b == 0xED)
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b >= 0xE1 && b <= 0xEF)
        return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xF0)
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3)
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

} // namespace

QString DecodeFileName(QByteArrayView bytes)
{
    QString result;
    AppendDecodedFileName(result, bytes);
    return result;
}

void AppendDecodedFileName(QString& text, QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    // Never more code units than bytes: escapes and ASCII take one per byte,
    // longer sequences fewer.
    const qsizetype from = text.size();
    text.resize(from + bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + from;
    char16_t* const start = out;
    while (p < end) {
        if (*p < 0x80) {
            *out++ = *p++;
            continue;
        }
        const int length = ValidSequenceLength(p, end);
        if (length == 0) {
            *out++ = FileNameEscape(*p++);
            continue;
        }
        char32_t cp = 0;
        if (length == 2)
            cp = char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
        else if (length == 3)
            cp = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        else
            cp = char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6
                 | (p[3] & 0x3F);
        if (IsFileNameEscape(char16_t(cp)) && cp <= 0xFFFF) {
            for (int i = 0; i < length; ++i)
                *out++ = FileNameEscape(p[i]);
        } else if (cp > 0xFFFF) {
            *out++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            *out++ = char16_t(cp);
        }
        p += length;
    }
    text.truncate(from + (out - start));
}

std::optional<QByteArray> SystemPath(QStringView path)
{
    if (path.contains(QChar(0))) {
        errno = EINVAL;
        return std::nullopt;
    }
    return EncodeFileName(path);
}

QByteArray EncodeFileName(QStringView name)
{
    QByteArray result;
    AppendEncodedFileName(result, name);
    return result;
}

void AppendEncodedFileName(QByteArray& out, QStringView name)
{
    const qsizetype start = out.size();
    // Never more than three bytes per code unit (a surrogate pair takes four for two).
    out.resize(start + name.size() * 3);
    auto* put = reinterpret_cast<unsigned char*>(out.data()) + start;
    auto* const first = put;
    const char16_t* p = name.utf16();
    const char16_t* const end = p + name.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            *put++ = c;
        } else if (c < 0x800) {
            *put++ = 0xC0 | (c >> 6);
            *put++ = 0x80 | (c & 0x3F);
        } else if (IsFileNameEscape(c)) {
            *put++ = c - 0xF700;
        } else if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            const char32_t cp = 0x10000 + (char32_t(c - 0xD800) << 10) + (*p++ - 0xDC00);
            *put++ = 0xF0 | (cp >> 18);
            *put++ = 0x80 | ((cp >> 12) & 0x3F);
            *put++ = 0x80 | ((cp >> 6) & 0x3F);
            *put++ = 0x80 | (cp & 0x3F);
        } else {
            // A lone surrogate has no bytes of its own; it cannot come from disk.
            const char16_t u = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            *put++ = 0xE0 | (u >> 12);
            *put++ = 0x80 | ((u >> 6) & 0x3F);
            *put++ = 0x80 | (u & 0x3F);
        }
    }
    out.truncate(start + (put - first));
}
