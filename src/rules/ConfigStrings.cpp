#include "rules/ConfigStrings.h"

#include "util/LocaleText.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool isAsciiAlnum(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The value of the first item of `key`: the key counts only at the start or right
// after ";", and the value begins after the next ":" wherever that is. Stored files
// depend on this loose search, so it stays as it is.
QStringView findValue(const QString& config, const QString& key)
{
    const QString upperKey = key.toUpper();
    qsizetype at = config.indexOf(upperKey);
    while (at > 0 && config.at(at - 1) != u';')
        at = config.indexOf(upperKey, at + 1);
    if (at < 0)
        return {};
    const qsizetype colon = config.indexOf(u':', at + upperKey.size());
    if (colon < 0)
        return {};
    qsizetype end = config.indexOf(u';', colon + 1);
    if (end < 0)
        end = config.size();
    return QStringView(config).mid(colon + 1, end - colon - 1);
}

QString decodeValue(QStringView encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded.at(i);
        if (c == u'%') {
            // A missing character counts as a bad one: the byte is 0.
            const int high = i + 1 < encoded.size() ? HexDigitValue(encoded.at(i + 1)) : -1;
            const int low = i + 2 < encoded.size() ? HexDigitValue(encoded.at(i + 2)) : -1;
            bytes.append(high < 0 || low < 0 ? '\0' : char(high * 16 + low));
            i += 2;
        } else if (c == u'+') {
            bytes.append(' ');
        } else if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
        } else {
            // Only hand-edited text holds these; keep the character itself.
            bytes.append(QStringView(&c, 1).toUtf8());
        }
    }
    return Utf8ToWideOrEmpty(bytes);
}

} // namespace

QString EncodeConfigValue(const QString& value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = value.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (isAsciiAlnum(b)) {
            out.append(QChar(char16_t(b)));
        } else if (b == ' ') {
            out.append(u'+');
        } else {
            out.append(u'%');
            out.append(QChar(char16_t(hex[b >> 4])));
            out.append(QChar(char16_t(hex[b & 15])));
        }
    }
    return out;
}

QString DecodeConfigValue(const QString& encoded) { return decodeValue(encoded); }

void WriteConfigString(QString& config, const QString& key, const QString& value)
{
    if (!config.isEmpty())
        config.append(u';');
    config.append(key.toUpper());
    config.append(u':');
    config.append(EncodeConfigValue(value));
}

void WriteConfigInt(QString& config, const QString& key, int number)
{
    WriteConfigString(config, key, QString::number(number));
}

void WriteConfigBool(QString& config, const QString& key, bool flag)
{
    WriteConfigString(config, key, flag ? u"1"_s : u"0"_s);
}

QString ReadConfigString(const QString& config, const QString& key)
{
    return decodeValue(findValue(config, key));
}

int ReadConfigInt(const QString& config, const QString& key)
{
    bool ok = false;
    const int number = ReadConfigString(config, key).toInt(&ok, 10);
    return ok ? number : 0;
}

bool ReadConfigBool(const QString& config, const QString& key)
{
    const QString value = ReadConfigString(config, key);
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}
