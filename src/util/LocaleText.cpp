#include "util/LocaleText.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// Printable ASCII, the Latin-1 letters but "ß", and the basic Cyrillic block hold
// no ignorable, combining or expanding characters, and none of them is a case or
// width variant of another beyond simple case mapping. For texts made only of
// them the locale's equality is plain equality, ignoring case on request. Names
// are mostly such text, and the collator costs far more than this test.
constexpr bool isPlain(char16_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xDF)
        || (c >= 0x0400 && c <= 0x045F);
}

bool isPlainText(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isPlain(c.unicode()); });
}

struct Collators
{
    explicit Collators(const QLocale& locale)
        : sensitive(locale), insensitive(locale)
    {
        sensitive.setCaseSensitivity(Qt::CaseSensitive);
        insensitive.setCaseSensitivity(Qt::CaseInsensitive);
        // Some languages join letters into one (Danish "aa", Czech "ch"); only
        // where none of that touches the plain characters may the shortcut stand.
        const QLocale::Language language = locale.language();
        plainIsExact = language == QLocale::C || language == QLocale::English
            || language == QLocale::Russian;
    }

    QCollator sensitive;
    QCollator insensitive;
    bool plainIsExact = false;
};

const Collators& collators()
{
    static const Collators instance{QLocale()};
    return instance;
}

int sign(int order)
{
    return (order > 0) - (order < 0);
}

bool equal(QStringView a, QStringView b, Qt::CaseSensitivity cs)
{
    if (a.size() == b.size() && a.compare(b, Qt::CaseSensitive) == 0)
        return true;
    const Collators& c = collators();
    if (c.plainIsExact && isPlainText(a) && isPlainText(b))
        return a.compare(b, cs) == 0;
    return (cs == Qt::CaseSensitive ? c.sensitive : c.insensitive).compare(a, b) == 0;
}

} // namespace

bool IsPlainLocaleText(QStringView text)
{
    return collators().plainIsExact && isPlainText(text);
}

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
    return sign(collators().sensitive.compare(a, b));
}

int LocaleCompareTextIgnoringCase(QStringView a, QStringView b)
{
    return sign(collators().insensitive.compare(a, b));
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

bool IsLocaleSpace(QChar c)
{
    return c.isSpace();
}

bool IsLocaleBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool IsLocalePunct(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

bool IsLocaleControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

bool IsLocaleHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}
