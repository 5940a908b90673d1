#include "util/NameOrder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

class TestNameOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void natural_data();
    void natural();
    void totalOrder();
};

void TestNameOrder::natural_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b"); // comes after a

    QTest::newRow("numbers by value") << u"scan 2.jpg"_s << u"scan 10.jpg"_s;
    QTest::newRow("more digits, larger number") << u"IMG_999"_s << u"IMG_1000"_s;
    QTest::newRow("leading zeros do not count") << u"a002"_s << u"a10"_s;
    QTest::newRow("equal values: the shorter run first") << u"a1"_s << u"a01"_s;
    QTest::newRow("the value decides before a later difference") << u"b2z"_s << u"B10a"_s;
    QTest::newRow("the length of a run only after the rest") << u"a01b"_s << u"a1c"_s;
    QTest::newRow("letter case folded as in the listing") << u"a.txt"_s << u"B.txt"_s;
    QTest::newRow("names equal but for case: upper case first") << u"IMG 1.jpg"_s << u"img 1.jpg"_s;
    QTest::newRow("a prefix first") << u"photo"_s << u"photo1"_s;
    QTest::newRow("a digit against a letter by code unit") << u"x1"_s << u"xa"_s;
    QTest::newRow("numbers longer than 64 bits")
        << u"n99999999999999999999999"_s << u"n100000000000000000000000"_s;
    QTest::newRow("zeros alone") << u"v0"_s << u"v00"_s;
    QTest::newRow("other scripts' digits are text") << u"x\u0662"_s << u"x\u0663"_s;
}

void TestNameOrder::natural()
{
    QFETCH(QString, a);
    QFETCH(QString, b);

    QVERIFY(CompareNamesNaturally(a, b) < 0);
    QVERIFY(CompareNamesNaturally(b, a) > 0);
    QCOMPARE(CompareNamesNaturally(a, a), 0);
}

// A sort needs a strict weak order: on names made of few characters, many of them digits,
// every triple must be transitive and only equal names compare equal.
void TestNameOrder::totalOrder()
{
    QRandomGenerator random(28);
    const QString alphabet = u"0019aA_ "_s;
    QStringList names;
    for (int n = 0; n < 300; ++n) {
        QString name;
        for (int length = random.bounded(1, 6); length > 0; --length)
            name += alphabet[random.bounded(int(alphabet.size()))];
        names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& x, const QString& y) { return NameOrderLess(x, y, NameOrder::Natural); });
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (qsizetype k = i + 1; k < names.size(); ++k) {
            const int order = CompareNamesNaturally(names[i], names[k]);
            if (names[i] == names[k])
                QCOMPARE(order, 0);
            else
                QVERIFY2(order < 0, qPrintable(names[i] + u" / "_s + names[k]));
        }
    }
}

QTEST_GUILESS_MAIN(TestNameOrder)
#include "TestNameOrder.moc"
