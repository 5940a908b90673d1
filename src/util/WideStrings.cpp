#include "util/WideStrings.h"

#include "util/MorvaneError.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

void WideSetLength(QString& s, qsizetype newLength) { s.resize(qMax<qsizetype>(newLength, 0), u' '); }

void WideArraySetLength(TStringsArray& a, qsizetype newLength) { a.resize(qMax<qsizetype>(newLength, 0)); }

QChar WideGetChar(const QString& s, qsizetype index)
{
    if (index < 1 || index > s.size())
        throw MorvaneError(u"Index %1 is out of range 1..%2"_s.arg(index).arg(s.size()));
    return s.at(index - 1);
}

QString WideCopy(const QString& s, qsizetype index, qsizetype count)
{
    if (index < 1)
        index = 1;
    if (index > s.size() || count <= 0)
        return {};
    return s.mid(index - 1, count);
}

void WideInsert(const QString& substr, QString& dest, qsizetype index)
{
    dest.insert(qBound<qsizetype>(0, index - 1, dest.size()), substr);
}

void WideDelete(QString& s, qsizetype index, qsizetype count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

qsizetype WidePos(const QString& substr, const QString& s) { return WidePosEx(substr, s, 1); }

qsizetype WidePosEx(const QString& substr, const QString& s, qsizetype offset)
{
    if (substr.isEmpty() || offset < 1 || offset - 1 + substr.size() > s.size())
        return 0;
    return s.indexOf(substr, offset - 1, Qt::CaseSensitive) + 1;
}

TStringsArray WideSplitString(const QString& input, const QString& delimiter)
{
    TStringsArray pieces;
    if (delimiter.isEmpty())
        return {input};
    qsizetype start = 0;
    for (qsizetype found = input.indexOf(delimiter); found >= 0; found = input.indexOf(delimiter, start)) {
        pieces.append(input.mid(start, found - start));
        start = found + delimiter.size();
    }
    pieces.append(input.mid(start));
    return pieces;
}

TStringsArray SplitLines(const QString& text)
{
    TStringsArray lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

QString WithCrLfLineBreaks(const QString& text) { return SplitLines(text).join(u"\r\n"); }

QString WidePadLeft(const QString& s, QChar ch, qsizetype width)
{
    if (s.size() >= width)
        return s;
    QString padded(width, Qt::Uninitialized);
    std::fill_n(padded.begin(), width - s.size(), ch);
    std::copy(s.cbegin(), s.cend(), padded.begin() + (width - s.size()));
    return padded;
}

QString WideReverse(const QString& s)
{
    QString result(s.size(), Qt::Uninitialized);
    std::reverse_copy(s.cbegin(), s.cend(), result.begin());
    return result;
}

QByteArray WideToAnsi(const QString& ws) { return ws.toUtf8(); }

QString AnsiToWide(QByteArrayView s) { return QString::fromUtf8(s); }

QString Utf8ToWideOrEmpty(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString() : text;
}

namespace {

template <typename Map>
QString MapEachCodeUnit(const QString& s, Map map)
{
    QString result = s;
    for (QChar& c : result)
        c = map(c);
    return result;
}

int CompareUnits(char16_t a, char16_t b) { return a == b ? 0 : a < b ? -1 : 1; }

} // namespace

QString WideUpperCase(const QString& s) { return MapEachCodeUnit(s, UpperCaseCodeUnit); }

int CompareNames(QStringView a, QStringView b)
{
    // Mapped unit by unit as they are compared: no upper-case copies while a folder sorts.
    const qsizetype common = std::min(a.size(), b.size());
    int exact = 0;
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (const int folded =
                CompareUnits(UpperCaseCodeUnit(a[i]).unicode(), UpperCaseCodeUnit(b[i]).unicode()))
            return folded;
        if (exact == 0)
            exact = CompareUnits(x, y);
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return exact;
}

void SortByName(QStringList& names) { std::sort(names.begin(), names.end(), NameOrderLess); }

QString WideLowerCase(const QString& s) { return MapEachCodeUnit(s, LowerCaseCodeUnit); }

QString TrimBlanks(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && IsBlankOrControl(s.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(s.at(last - 1)))
        --last;
    return s.mid(first, last - first);
}

QString RemoveAmpersands(const QString& s) { return TrimBlanks(s).remove(u'&'); }
