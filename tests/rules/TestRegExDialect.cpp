#include "rules/RegExDialect.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRegExDialect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replace_data();
    void replace();
    void invalidExpressions_data();
    void invalidExpressions();
    void invalidSubjectIsLeftAlone();
};

void TestRegExDialect::replace_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");

    // Replacement loop
    QTest::newRow("swaps groups") << u"(\\d+)-(\\d+)"_s << false << u"$2-$1"_s << u"track 01-02"_s
                                  << u"track 02-01"_s;
    QTest::newRow("every match, left to right") << u"a"_s << false << QString() << u"banana"_s << u"bnn"_s;
    QTest::newRow("empty match at the start once") << u"^"_s << false << u"x"_s << u"abc"_s << u"xabc"_s;
    QTest::newRow("empty matches step one further") << u"a*"_s << false << u"-"_s << u"baac"_s << u"-b--c-"_s;
    QTest::newRow("empty match never splits a surrogate pair")
        << u"x*"_s << false << u"-"_s << u"\U0001F600"_s << u"-\U0001F600-"_s;
    QTest::newRow("no match keeps the text") << u"z"_s << false << u"y"_s << u"abc"_s << u"abc"_s;

    // Modifiers
    QTest::newRow("case-insensitive by default") << u"A"_s << false << u"o"_s << u"aA"_s << u"oo"_s;
    QTest::newRow("case-sensitive when asked") << u"A"_s << true << u"o"_s << u"aA"_s << u"ao"_s;
    QTest::newRow("Cyrillic without regard to case") << u"ф"_s << false << u"f"_s << u"Фф"_s << u"ff"_s;
    QTest::newRow("(?i) switches case off") << u"(?i)A"_s << true << u"o"_s << u"aA"_s << u"oo"_s;
    QTest::newRow("(?-i) switches case on") << u"(?-i)A"_s << false << u"o"_s << u"aA"_s << u"ao"_s;
    QTest::newRow("(?-i) holds inside its group only")
        << u"((?-i)a)b"_s << false << u"x"_s << u"aB AB"_s << u"x AB"_s;
    QTest::newRow("greedy by default") << u"a.*b"_s << false << u"x"_s << u"ab ab"_s << u"x"_s;
    QTest::newRow("(?-g) makes quantifiers lazy")
        << u"(?-g)a.*b"_s << false << u"x"_s << u"ab ab"_s << u"x x"_s;
    QTest::newRow("(?g) after (?-g) restores greed")
        << u"(?-g)(?g)a.*b"_s << false << u"x"_s << u"ab ab"_s << u"x"_s;
    QTest::newRow("combined flags (?i-g)") << u"(?i-g)A.+"_s << true << u"x"_s << u"abc"_s << u"xc"_s;
    QTest::newRow("dot takes line breaks") << u"a.b"_s << false << u"x"_s << u"a\nb"_s << u"x"_s;
    QTest::newRow("(?-s) keeps dot off line breaks")
        << u"(?-s)a.b"_s << false << u"x"_s << u"a\nb"_s << u"a\nb"_s;
    QTest::newRow("$ only at the very end") << u"b$"_s << false << u"x"_s << u"ab\nab"_s << u"ab\nax"_s;
    QTest::newRow("$ not before a final line break") << u"b$"_s << false << u"x"_s << u"ab\n"_s << u"ab\n"_s;
    QTest::newRow("(?m) makes ^ and $ work per line")
        << u"(?m)^a|b$"_s << false << u"x"_s << u"ab\rab"_s << u"xx\rxx"_s;
    QTest::newRow("(?x) ignores blanks and comments")
        << u"(?x) a  b # [ not a class (\n c"_s << false << u"x"_s << u"abc"_s << u"x"_s;
    QTest::newRow("scoped flags (?x:...)") << u"(?x: a b ) c"_s << false << u"x"_s << u"ab c"_s << u"x"_s;

    // Russian ranges
    QTest::newRow("а-я takes ё") << u"[а-я]+"_s << true << u"x"_s << u"ёж Ё"_s << u"x Ё"_s;
    QTest::newRow("А-Я takes Ё") << u"[А-Я]+"_s << true << u"x"_s << u"ЁЖ ё"_s << u"x ё"_s;
    QTest::newRow("а-Я takes both cases") << u"[а-Я]+"_s << true << u"x"_s << u"ЁжЯё q"_s << u"x q"_s;
    QTest::newRow("ranges inside a larger set")
        << u"[0-9а-я_]+"_s << true << u"x"_s << u"1ё_ж Ж"_s << u"x Ж"_s;
    QTest::newRow("negated Russian range") << u"[^а-я]"_s << true << u"x"_s << u"ёaж"_s << u"ёxж"_s;
    QTest::newRow("(?-r) gives plain code point ranges")
        << u"(?-r)[а-я]"_s << true << u"x"_s << u"ёж"_s << u"ёx"_s;
    QTest::newRow("(?r) inside a group ends with it")
        << u"(?-r)((?r)[а-я])[а-я]"_s << true << u"x"_s << u"ёё ёж"_s << u"ёё x"_s;
    QTest::newRow("escaped bracket is no class")
        << u"\\[а-я]"_s << true << u"x"_s << u"[а-я] ё"_s << u"x ё"_s;

    // Character classes
    QTest::newRow("\\w is ASCII only") << u"\\w+"_s << false << u"x"_s << u"файл 1_a"_s << u"файл x"_s;
    QTest::newRow("\\b between ASCII word characters")
        << u"\\bab"_s << false << u"x"_s << u"ab фab cab"_s << u"x фx cab"_s;
    QTest::newRow("\\s skips the vertical tab")
        << u"\\s"_s << false << u"_"_s << u"a b\tc\x0B"_s << u"a_b_c\x0B"_s;
    QTest::newRow("\\S takes the vertical tab") << u"\\S"_s << false << u"_"_s << u" \x0B"_s << u" _"_s;
    QTest::newRow("\\s inside a set") << u"[\\s.]"_s << false << u"_"_s << u"a b.c\x0B"_s << u"a_b_c\x0B"_s;
    QTest::newRow("\\S inside a set") << u"[\\S]"_s << false << u"_"_s << u" a\x0B"_s << u" __"_s;

    // Template
    QTest::newRow("${n} and $n") << u"(\\w+) (\\w+)"_s << false << u"${2}_$1"_s << u"hello world"_s
                                 << u"world_hello"_s;
    QTest::newRow("$& and ${&} and $0") << u"b"_s << false << u"[$&${&}$0]"_s << u"abc"_s << u"a[bbb]c"_s;
    QTest::newRow("backslash takes the next character")
        << u"b"_s << false << u"\\$1\\\\\\x"_s << u"b"_s << u"$1\\x"_s;
    QTest::newRow("backslash at the end stays") << u"b"_s << false << u"\\"_s << u"b"_s << u"\\"_s;
    QTest::newRow("group above 14 gives nothing") << u"(b)"_s << false << u"<$15>"_s << u"b"_s << u"<>"_s;
    QTest::newRow("group 14 exists") << u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)"_s << false
                                     << u"$14${15}"_s << u"abcdefghijklmno"_s << u"n"_s;
    QTest::newRow("missing group gives nothing") << u"(a)|(b)"_s << false << u"<$2>"_s << u"a"_s << u"<>"_s;
    QTest::newRow("lone dollar and malformed braces are text")
        << u"b"_s << false << u"$ $x ${} ${1 ${a}"_s << u"b"_s << u"$ $x ${} ${1 ${a}"_s;

    // Corners where the dialect reads an expression otherwise than PCRE2 would
    QTest::newRow("an unknown escape is the letter itself")
        << u"a\\yb[\\j]"_s << false << u"x"_s << u"ayb j aybj"_s << u"ayb j x"_s;
    QTest::newRow("[[:digit:]] is the set of [:digt and then a ]")
        << u"[[:digit:]]"_s << false << u"x"_s << u"5 d] t] :]]"_s << u"5 x x x]"_s;
    QTest::newRow("a - after a class escape in a set is a member")
        << u"[\\d-z]+"_s << false << u"x"_s << u"y 5-z q"_s << u"y x q"_s;
    QTest::newRow("+? stays lazy under (?-g)") << u"(?-g)a+?"_s << false << u"x"_s << u"aaa"_s << u"xxx"_s;
    QTest::newRow("a ? after \\x{...} under (?-g) is a quantifier")
        << u"(?-g)b\\x{61}?c"_s << false << u"x"_s << u"bc bac"_s << u"x x"_s;
    QTest::newRow("{n,m}? stays lazy under (?-g)")
        << u"(?-g)a{1,3}?"_s << false << u"x"_s << u"aaa"_s << u"xxx"_s;
    QTest::newRow("\\10 with fewer groups is group 1 and then 0")
        << u"(a)\\10"_s << false << u"x"_s << u"aa0 a10"_s << u"x a10"_s;
    QTest::newRow("\\10 with ten groups is group 10")
        << u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10"_s << false << u"x"_s << u"abcdefghijj0"_s << u"x0"_s;
    QTest::newRow("(?m)^ also at the very end after a line break")
        << u"(?m)^"_s << false << u"x"_s << u"a\nb\n"_s << u"xa\nxb\nx"_s;
}

void TestRegExDialect::replace()
{
    QFETCH(QString, expression);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, replacement);
    QFETCH(QString, subject);
    QFETCH(QString, expected);

    const RegExDialect regex(expression,
                             caseSensitive ? RegExDialect::Case::Sensitive : RegExDialect::Case::Insensitive);
    QVERIFY2(regex.isValid(), qPrintable(regex.errorString()));
    QCOMPARE(regex.replace(subject, RegExTemplate(replacement)), expected);
}

void TestRegExDialect::invalidExpressions_data()
{
    QTest::addColumn<QString>("expression");

    QTest::newRow("unclosed set") << u"["_s;
    QTest::newRow("unbalanced parenthesis") << u"a)"_s;
    QTest::newRow("trailing backslash") << u"a\\"_s;
    QTest::newRow("reversed range without r") << u"(?-r)[я-а]"_s;
    QTest::newRow("а-Я without r") << u"(?-r)[а-Я]"_s;
}

void TestRegExDialect::invalidExpressions()
{
    QFETCH(QString, expression);

    const RegExDialect regex(expression, RegExDialect::Case::Insensitive);
    QVERIFY(!regex.isValid());
    QCOMPARE(regex.replace(u"abc"_s, RegExTemplate(u"x"_s)), u"abc"_s);
}

void TestRegExDialect::invalidSubjectIsLeftAlone()
{
    const RegExDialect regex(u"a"_s, RegExDialect::Case::Insensitive);
    const QString loneSurrogate = u"a"_s + QChar(0xD800) + u"a"_s;
    QCOMPARE(regex.replace(loneSurrogate, RegExTemplate(u"x"_s)), loneSurrogate);
}

QTEST_GUILESS_MAIN(TestRegExDialect)
#include "TestRegExDialect.moc"
