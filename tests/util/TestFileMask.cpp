#include "util/FileMask.h"
#include "util/MorvaneError.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestFileMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void invalid_data();
    void invalid();
};

void TestFileMask::matches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star ignores ascii case") << u"Photo.JPG"_s << u"*.jpg"_s << true;
    QTest::newRow("the whole name must match") << u"photo.jpeg"_s << u"*.jpg"_s << false;
    QTest::newRow("digit range") << u"a1.txt"_s << u"a[0-9].txt"_s << true;
    QTest::newRow("negated range") << u"a1.txt"_s << u"a[!0-9].txt"_s << false;
    QTest::newRow("negated range matches others") << u"ab.txt"_s << u"a[!0-9].txt"_s << true;
    QTest::newRow("question mark is one character") << u"ab"_s << u"a?"_s << true;
    QTest::newRow("question mark needs a character") << u"a"_s << u"a?"_s << false;
    QTest::newRow("question mark takes a whole non-BMP character") << u"a😀"_s << u"a?"_s << true;
    QTest::newRow("non-ascii letters compare exactly") << u"É.txt"_s << u"é.*"_s << false;
    QTest::newRow("semicolon is an ordinary character") << u"a.txt"_s << u"*.txt;*.doc"_s << false;
    QTest::newRow("star matches the empty run") << u"abc"_s << u"abc*"_s << true;
    QTest::newRow("backtracking over several stars") << u"aXbXbc"_s << u"*b*c"_s << true;
    QTest::newRow("star dot star needs no dot") << u"README"_s << u"*.*"_s << true;
    QTest::newRow("set with single characters") << u"b.txt"_s << u"[abc].txt"_s << true;
    QTest::newRow("hyphen before the bracket is literal") << u"-"_s << u"[a-]"_s << true;
}

void TestFileMask::matches()
{
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(bool, matches);
    QCOMPARE(MatchesFileMask(name, mask), matches);
}

void TestFileMask::invalid_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty set") << u"a[]"_s << u"'a[]' is an invalid mask at (3)"_s;
    QTest::newRow("set not closed") << u"a[bc"_s << u"'a[bc' is an invalid mask at (5)"_s;
    QTest::newRow("range without a first character") << u"[-z]"_s << u"'[-z]' is an invalid mask at (2)"_s;
    QTest::newRow("mask holding a placeholder") << u"%2[%1"_s << u"'%2[%1' is an invalid mask at (6)"_s;
    QTest::newRow("more than 30 stars")
        << QString(31, u'*') << u"'%1' is an invalid mask at (31)"_s.arg(QString(31, u'*'));
}

void TestFileMask::invalid()
{
    QFETCH(QString, mask);
    QFETCH(QString, message);
    try {
        MatchesFileMask(u"x"_s, mask);
        QFAIL("no error raised");
    } catch (const MorvaneError& error) {
        QCOMPARE(error.message(), message);
    }
}

QTEST_GUILESS_MAIN(TestFileMask)
#include "TestFileMask.moc"
