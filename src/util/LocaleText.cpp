#include "util/LocaleText.h"

#include <QCollator>
#include <QLocale>

namespace {

// Printable ASCII carries no ignorable or combining characters, so for it the
// locale's equality is plain equality (ignoring ASCII case on request). Names are
// mostly such text, and the collator costs far more than this test.
bool isPlainAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

const QCollator& collator(Qt::CaseSensitivity cs)
{
    static const QCollator sensitive = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    static const QCollator insensitive = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return cs == Qt::CaseSensitive ? sensitive : insensitive;
}

bool equal(QStringView a, QStringView b, Qt::CaseSensitivity cs)
{
    if (a.size() == b.size() && a.compare(b, cs) == 0)
        return true;
    if (isPlainAscii(a) && isPlainAscii(b))
        return false;
    return collator(cs).compare(a, b) == 0;
}

} // namespace

bool LocaleTextEqual(QStringView a, QStringView b)
{
    return equal(a, b, Qt::CaseSensitive);
}

bool LocaleTextEqualIgnoringCase(QStringView a, QStringView b)
{
    return equal(a, b, Qt::CaseInsensitive);
}

int LocaleCompareText(QStringView a, QStringView b)
{
    return collator(Qt::CaseSensitive).compare(a, b);
}

int LocaleCompareTextIgnoringCase(QStringView a, QStringView b)
{
    return collator(Qt::CaseInsensitive).compare(a, b);
}

bool IsLocaleLetter(QChar c)
{
    return c.isLetter();
}

bool IsLocaleDigit(QChar c)
{
    return c.isDigit();
}

bool IsLocaleLetterOrDigit(QChar c)
{
    return c.isLetter() || c.isDigit();
}

bool IsLocaleUpper(QChar c)
{
    return c.isUpper();
}

bool IsLocaleLower(QChar c)
{
    return c.isLower();
}
