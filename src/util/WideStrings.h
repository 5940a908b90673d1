#pragma once

#include <QString>
#include <QStringList>

// Wide-string primitives. Positions count UTF-16 code units from 1, as user
// scripts see them.

/// The common ordered list of wide strings (paths, split pieces, script arrays).
using TStringsArray = QStringList;

inline qsizetype WideLength(const QString& s) { return s.size(); }
/// Cuts or extends s; new code units are blanks.
void WideSetLength(QString& s, qsizetype newLength);
inline qsizetype WideArrayLength(const TStringsArray& a) { return a.size(); }
/// Resizes a; new items are empty.
void WideArraySetLength(TStringsArray& a, qsizetype newLength);
/// The code unit at index (1..length); raises outside that range.
QChar WideGetChar(const QString& s, qsizetype index);
QString WideCopy(const QString& s, qsizetype index, qsizetype count);
void WideInsert(const QString& substr, QString& dest, qsizetype index);
void WideDelete(QString& s, qsizetype index, qsizetype count);
qsizetype WidePos(const QString& substr, const QString& s);
/// 0 also when offset is below 1.
qsizetype WidePosEx(const QString& substr, const QString& s, qsizetype offset);
/// n occurrences of the delimiter give n + 1 pieces, empty ones included.
TStringsArray WideSplitString(const QString& input, const QString& delimiter);
/// The lines of text, split at CR LF, a lone LF and a lone CR; as with WideSplitString,
/// n line breaks give n + 1 lines, empty ones included.
TStringsArray SplitLines(const QString& text);
/// text with every line break (CR LF, a lone LF or a lone CR) written as CR LF.
QString WithCrLfLineBreaks(const QString& text);
QString WidePadLeft(const QString& s, QChar ch, qsizetype width);
QString WideReverse(const QString& s);

// 8-bit text is UTF-8 here, so both conversions are lossless.
QByteArray WideToAnsi(const QString& ws);
QString AnsiToWide(QByteArrayView s);
/// The text of UTF-8 bytes, every character kept (a leading byte-order mark too); empty
/// when the bytes are not valid UTF-8.
QString Utf8ToWideOrEmpty(QByteArrayView bytes);

/// Per-code-unit simple case mapping: the same on every system, length kept,
/// file-name escapes and surrogates untouched.
QString WideUpperCase(const QString& s);
QString WideLowerCase(const QString& s);
/// The mapping of one code unit that WideUpperCase and WideLowerCase apply to each.
inline QChar UpperCaseCodeUnit(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    return c.toUpper();
}
inline QChar LowerCaseCodeUnit(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
    return c.toLower();
}

/// The order in which every folder listing comes: code unit by code unit after
/// WideUpperCase, and between names equal but for case, code unit by code unit as they
/// are; so the order is total and the same on every machine. Negative, 0 or positive.
int CompareNames(QStringView a, QStringView b);
inline bool NameOrderLess(QStringView a, QStringView b) { return CompareNames(a, b) < 0; }
/// names in name order.
void SortByName(QStringList& names);

/// True for blanks and control characters (codes up to 32), the set every
/// "trim" of the program removes.
constexpr bool IsBlankOrControl(QChar c) { return c.unicode() <= 32; }
/// s without leading and trailing codes up to 32.
QString TrimBlanks(const QString& s);
/// Menu captions and the names read back from them: trimmed, every "&" removed.
QString RemoveAmpersands(const QString& s);
