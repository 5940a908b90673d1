#include "metatags/ReaderText.h"

#include <QStringDecoder>

namespace {

QString decodeLegacy(QByteArrayView bytes, const char* codePage)
{
    QStringDecoder decoder(codePage);
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-1252");
    return decoder.decode(bytes);
}

// The converter's names for the code pages that are not "windows-<number>".
const char* codePageName(int number)
{
    switch (number) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 20127: return "US-ASCII";
    case 28591: return "ISO-8859-1";
    default: return nullptr;
    }
}

} // namespace

QString DecodeFileText(QByteArrayView bytes, const char* codePage)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeLegacy(bytes, codePage);
}

QString DecodeFileText(QByteArrayView bytes, int windowsCodePage)
{
    if (windowsCodePage == 1200)
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    if (const char* name = codePageName(windowsCodePage))
        return DecodeFileText(bytes, name);
    if (windowsCodePage > 0 && windowsCodePage != 65001)
        return DecodeFileText(bytes,
                              QByteArray("windows-" + QByteArray::number(windowsCodePage)).constData());
    return DecodeFileText(bytes);
}

QByteArrayView UntilNul(QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.first(nul);
}
