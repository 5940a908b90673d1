#include "util/LocaleText.h"

#include "util/WideStrings.h"

#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Printable ASCII, the Latin-1 letters but "ß", and the basic Cyrillic block are
// all in canonical form, none of them combines with a neighbour, and between them
// upper-casing and Qt's case folding pair the same characters. For texts made
// only of them equality is plain equality, ignoring case on request. Names are
// mostly such text, and normalising costs far more than this test.
constexpr bool isPlain(char16_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xDF)
           || (c >= 0x0400 && c <= 0x045F);
}

// Qt's case folding, within the plain characters: capitals to small letters.
constexpr char16_t foldPlain(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x0410 && c <= 0x042F))
        return char16_t(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F)
        return char16_t(c + 0x50);
    return c;
}

bool isPlainText(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isPlain(c.unicode()); });
}

// Texts are equal when canonically equivalent: composed and decomposed accents
// match, but width, compatibility and variant forms ("Ａ", "²", "ª", "ﬁ") stay
// apart, whatever the locale's collator thinks of them. Ignoring case upper-cases
// the decomposed text unit by unit, so that a letter whose composed form has no
// upper case ("ǰ") still matches its decomposed spelling.
QString canonicalKey(QStringView text, Qt::CaseSensitivity cs)
{
    QString key = text.toString().normalized(QString::NormalizationForm_D);
    if (cs == Qt::CaseInsensitive)
        key = WideUpperCase(key).normalized(QString::NormalizationForm_D);
    return key;
}

// A code unit that is its own canonical decomposition and is never reordered:
// a text of such units is its own key, unit by unit (upper-cased on request, where
// the upper case must be such a unit too). 0 for any other unit.
char16_t unitKey(QChar c, Qt::CaseSensitivity cs)
{
    const auto isOwnKey = [](QChar u) {
        return !u.isSurrogate() && u.combiningClass() == 0 && u.decompositionTag() == QChar::NoDecomposition
               && !(u.unicode() >= 0xAC00 && u.unicode() <= 0xD7A3); // Hangul syllables decompose
    };
    if (!isOwnKey(c))
        return 0;
    if (cs == Qt::CaseSensitive)
        return c.unicode();
    const QChar upper = c.toUpper(); // as WideUpperCase maps a unit that is not a surrogate
    return upper == c || isOwnKey(upper) ? upper.unicode() : 0;
}

// Whether the keys are equal, found unit by unit without building them; nothing
// when a unit is not its own key. Such keys have one unit per unit of the text.
std::optional<bool> unitKeysEqual(QStringView a, QStringView b, Qt::CaseSensitivity cs)
{
    const auto ownKeys = [cs](QStringView text) {
        return std::all_of(text.cbegin(), text.cend(), [cs](QChar c) { return unitKey(c, cs) != 0; });
    };
    if (!ownKeys(a) || !ownKeys(b))
        return std::nullopt;
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [cs](QChar x, QChar y) { return unitKey(x, cs) == unitKey(y, cs); });
}

bool equal(QStringView a, QStringView b, Qt::CaseSensitivity cs)
{
    if (a == b)
        return true;
    if (isPlainText(a) && isPlainText(b))
        return cs == Qt::CaseInsensitive && a.compare(b, Qt::CaseInsensitive) == 0;
    if (const std::optional<bool> same = unitKeysEqual(a, b, cs))
        return *same;
    return canonicalKey(a, cs) == canonicalKey(b, cs);
}

// The collators of the user locale, made again when the default locale changes;
// one set per thread, as a collator is not safe to share.
const QCollator& collator(Qt::CaseSensitivity cs)
{
    struct Collators
    {
        QLocale locale;
        QCollator sensitive;
        QCollator insensitive;
    };
    thread_local std::unique_ptr<Collators> cached;
    const QLocale locale;
    if (!cached || cached->locale != locale) {
        cached = std::make_unique<Collators>(Collators{locale, QCollator(locale), QCollator(locale)});
        cached->sensitive.setCaseSensitivity(Qt::CaseSensitive);
        cached->insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return cs == Qt::CaseSensitive ? cached->sensitive : cached->insensitive;
}

// The text with each run of ASCII digits written so that any collation orders the runs by
// value: its count of significant digits (itself preceded by the length of that count),
// then those digits. The collator's own numeric mode orders a million names the same way
// and a tenth faster, but Qt leaves it out for the C locale, which then sorts 10 before 2.
QString naturalKeyText(const QString& text)
{
    QString key;
    key.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].unicode() < u'0' || text[i].unicode() > u'9') {
            key += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= u'0' && text[end].unicode() <= u'9')
            ++end;
        qsizetype from = i;
        while (from + 1 < end && text[from] == u'0')
            ++from;
        const QString count = QString::number(end - from);
        key += QString::number(count.size()) + count + QStringView(text).sliced(from, end - from);
        i = end;
    }
    return key;
}

int sign(int order) { return (order > 0) - (order < 0); }

// The locale's order of the canonical keys, which "equal" compares, so that the
// order is total and puts texts in the same place exactly when they are equal;
// the keys' code units settle what the collator ties (width and variant forms).
int compare(QStringView a, QStringView b, Qt::CaseSensitivity cs)
{
    if (equal(a, b, cs))
        return 0;
    const QString x = canonicalKey(a, cs);
    const QString y = canonicalKey(b, cs);
    const int order = sign(collator(cs).compare(x, y));
    return order != 0 ? order : sign(x.compare(y));
}

} // namespace

bool IsPlainLocaleText(QStringView text) { return isPlainText(text); }

qsizetype LastIndexOfPlainText(QStringView text, QStringView what, qsizetype from, Qt::CaseSensitivity cs)
{
    // Qt's own search folds each character through the whole Unicode table, twice.
    if (cs == Qt::CaseSensitive || what.isEmpty())
        return text.lastIndexOf(what, from, cs);
    QVarLengthArray<char16_t, 32> folded(what.size());
    for (qsizetype i = 0; i < what.size(); ++i)
        folded[i] = foldPlain(what[i].unicode());
    for (qsizetype p = std::min(from, text.size() - what.size()); p >= 0; --p) {
        qsizetype i = 0;
        while (i < what.size() && foldPlain(text[p + i].unicode()) == folded[i])
            ++i;
        if (i == what.size())
            return p;
    }
    return -1;
}

bool LocaleTextEqual(QStringView a, QStringView b) { return equal(a, b, Qt::CaseSensitive); }

bool LocaleTextEqualIgnoringCase(QStringView a, QStringView b) { return equal(a, b, Qt::CaseInsensitive); }

int LocaleCompareText(QStringView a, QStringView b) { return compare(a, b, Qt::CaseSensitive); }

int LocaleCompareTextIgnoringCase(QStringView a, QStringView b) { return compare(a, b, Qt::CaseInsensitive); }

LocaleSortKey::LocaleSortKey(QStringView text, NameOrder order)
    : m_canonical(canonicalKey(text, Qt::CaseInsensitive)),
      m_collation(collator(Qt::CaseInsensitive)
                      .sortKey(order == NameOrder::Natural ? naturalKeyText(m_canonical) : m_canonical))
{
}

int LocaleSortKey::compare(const LocaleSortKey& other) const
{
    // As compare(): the collator's order of the canonical keys, their units settling ties
    // (so "01" and "1" keep one order in the natural order too).
    const int order = sign(m_collation.compare(other.m_collation));
    return order != 0 ? order : sign(m_canonical.compare(other.m_canonical));
}

bool IsLocaleSpace(QChar c) { return c.isSpace(); }

bool IsLocaleBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

bool IsLocalePunct(QChar c) { return c.isPunct() || c.isSymbol(); }

bool IsLocaleControl(QChar c) { return c.category() == QChar::Other_Control; }

bool IsLocaleHexDigit(QChar c) { return HexDigitValue(c) >= 0; }

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
