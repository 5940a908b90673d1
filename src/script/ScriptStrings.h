#pragma once

// The string built-ins of the language, one template for both string kinds.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <random>

namespace script {

/// Beyond this a script has run away: its error beats exhausting the machine's memory.
constexpr int64_t kMaxStringLength = int64_t(1) << 28;

/// Copy(S, Index, Count): Index below 1 counts as 1, the count is cut at the end.
template <class S>
S pascalCopy(const S& s, int64_t index, int64_t count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > int64_t(s.size()))
        return S();
    count = std::min<int64_t>(count, int64_t(s.size()) - index + 1);
    return s.mid(qsizetype(index - 1), qsizetype(count));
}

/// Pos(Sub, S): 1-based, 0 when absent or Sub is empty.
template <class S>
int pascalPos(const S& sub, const S& s)
{
    if (sub.isEmpty())
        return 0;
    return int(s.indexOf(sub)) + 1;
}

/// Delete(S, Index, Count): nothing outside 1..Length, a long count deletes to the end.
template <class S>
void pascalDelete(S& s, int64_t index, int64_t count)
{
    if (index < 1 || index > int64_t(s.size()) || count <= 0)
        return;
    count = std::min<int64_t>(count, int64_t(s.size()) - index + 1);
    s.remove(qsizetype(index - 1), qsizetype(count));
}

/// Insert(Sub, S, Index): Index below 1 inserts in front, beyond the end appends.
template <class S>
void pascalInsert(const S& sub, S& s, int64_t index)
{
    if (sub.isEmpty())
        return;
    index = std::clamp<int64_t>(index, 1, int64_t(s.size()) + 1);
    s.insert(qsizetype(index - 1), sub);
}

/// Trim and its halves remove spaces and control characters.
template <class S>
S pascalTrim(const S& s, bool left, bool right)
{
    auto code = [&s](qsizetype k) -> uint32_t {
        if constexpr (std::is_same_v<S, QString>)
            return s.at(k).unicode();
        else
            return uint8_t(s.at(k));
    };
    qsizetype a = 0, b = s.size();
    while (left && a < b && code(a) <= 32)
        ++a;
    while (right && b > a && code(b - 1) <= 32)
        --b;
    return s.mid(a, b - a);
}

/// UpperCase and LowerCase change only the ASCII letters.
template <class S>
S asciiCase(S s, bool upper)
{
    const qsizetype n = s.size();
    auto* d = s.data(); // detaches once, not per character
    for (qsizetype k = 0; k < n; ++k) {
        uint32_t u;
        if constexpr (std::is_same_v<S, QString>)
            u = d[k].unicode();
        else
            u = uint8_t(d[k]);
        if (upper ? (u >= 'a' && u <= 'z') : (u >= 'A' && u <= 'Z')) {
            if constexpr (std::is_same_v<S, QString>)
                d[k] = QChar(char16_t(upper ? u - 32 : u + 32));
            else
                d[k] = char(upper ? u - 32 : u + 32);
        }
    }
    return s;
}

/// The generator behind Random and RandomRange; Randomize seeds it from the clock.
std::mt19937_64& randomGenerator();

} // namespace script
