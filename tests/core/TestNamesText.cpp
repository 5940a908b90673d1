#include "core/NamesText.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Changes = QList<QPair<int, QString>>;

class TestNamesText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesRoundTripExactly_data();
    void namesRoundTripExactly();
    void editsAreReadByKey_data();
    void editsAreReadByKey();
    void brokenTextIsRefusedWithItsLine_data();
    void brokenTextIsRefusedWithItsLine();
};

void TestNamesText::namesRoundTripExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");

    QTest::newRow("a plain name") << u"Отпуск 01.jpg"_s << u"1\tОтпуск 01.jpg\n"_s;
    QTest::newRow("tab, line breaks, backslash, NUL")
        << u"a\tb\nc\rd\\e"_s + QChar(0) << u"1\ta\\tb\\nc\\rd\\\\e\\0\n"_s;
    QTest::newRow("a byte that is not UTF-8") << DecodeFileName("caf\xe9.txt") << u"1\tcaf\\xE9.txt\n"_s;
    QTest::newRow("a lone surrogate") << u"x"_s + QChar(0xD83D) + u"y"_s << u"1\tx\\uD83Dy\n"_s;
    QTest::newRow("a surrogate pair stays a character") << u"😀"_s << u"1\t😀\n"_s;
    QTest::newRow("an empty name") << QString() << u"1\t\n"_s;
}

void TestNamesText::namesRoundTripExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, line);

    const QString text = WriteNamesText({name});
    QCOMPARE(text, line);
    const std::vector<NamesTextChange> back = ReadNamesText(text, 1);
    QCOMPARE(back.size(), size_t(1));
    QCOMPARE(back[0].name, name);
    QCOMPARE(EncodeFileName(back[0].name), EncodeFileName(name));
}

void TestNamesText::editsAreReadByKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Changes>("expected");

    QTest::newRow("every line as written")
        << u"1\ta\n2\tb\n3\tc\n"_s << Changes{{0, u"a"_s}, {1, u"b"_s}, {2, u"c"_s}};
    QTest::newRow("a changed name") << u"1\ta\n2\tB.txt\n3\tc\n"_s
                                    << Changes{{0, u"a"_s}, {1, u"B.txt"_s}, {2, u"c"_s}};
    QTest::newRow("a deleted line leaves its entry out")
        << u"1\ta\n3\tc\n"_s << Changes{{0, u"a"_s}, {2, u"c"_s}};
    QTest::newRow("swapped lines keep their entries")
        << u"2\tb\n1\ta\n3\tc\n"_s << Changes{{1, u"b"_s}, {0, u"a"_s}, {2, u"c"_s}};
    QTest::newRow("CR LF line ends and empty lines")
        << u"1\ta\r\n\r\n\n3\tc\r\n"_s << Changes{{0, u"a"_s}, {2, u"c"_s}};
    QTest::newRow("no line break at the end") << u"2\tb"_s << Changes{{1, u"b"_s}};
    QTest::newRow("a typed tab belongs to the name") << u"1\ta\tb\n"_s << Changes{{0, u"a\tb"_s}};
    QTest::newRow("leading zeros in a key") << u"003\tc\n"_s << Changes{{2, u"c"_s}};
    QTest::newRow("an empty text changes nothing") << QString() << Changes{};
}

void TestNamesText::editsAreReadByKey()
{
    QFETCH(QString, text);
    QFETCH(Changes, expected);

    Changes changes;
    for (const NamesTextChange& change : ReadNamesText(text, 3))
        changes.append({int(change.index), change.name});
    QCOMPARE(changes, expected);
}

void TestNamesText::brokenTextIsRefusedWithItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("a key given twice")
        << u"1\ta\n2\tb\n1\tc\n"_s << u"Строка 3: номер 1 уже был в строке 1"_s;
    QTest::newRow("an unknown key") << u"1\ta\n4\td\n"_s << u"Строка 2: нет файла с номером 4"_s;
    QTest::newRow("key zero") << u"0\ta\n"_s << u"Строка 1: нет файла с номером 0"_s;
    QTest::newRow("no key") << u"1\ta\nb.txt\n"_s << u"Строка 2: нет номера и табуляции перед именем"_s;
    QTest::newRow("a key that is no number")
        << u"x1\ta\n"_s << u"Строка 1: нет номера и табуляции перед именем"_s;
    QTest::newRow("a signed key") << u"+1\ta\n"_s << u"Строка 1: нет номера и табуляции перед именем"_s;
    QTest::newRow("an unknown escape")
        << u"1\ta\\qb\n"_s << u"Строка 1: неверная escape-последовательность \"\\q\""_s;
    QTest::newRow("a backslash at the end")
        << u"2\tb\n1\ta\\"_s << u"Строка 2: неверная escape-последовательность \"\\\""_s;
    QTest::newRow("an ASCII byte escape")
        << u"1\t\\x41\n"_s << u"Строка 1: неверная escape-последовательность \"\\x\""_s;
    QTest::newRow("a short byte escape")
        << u"1\t\\xE\n"_s << u"Строка 1: неверная escape-последовательность \"\\x\""_s;
    QTest::newRow("a surrogate escape out of range")
        << u"1\t\\u0041\n"_s << u"Строка 1: неверная escape-последовательность \"\\u\""_s;
    QTest::newRow("a bare carriage return")
        << u"1\ta\rb\n"_s << u"Строка 1: возврат каретки пишется как \\r"_s;
}

void TestNamesText::brokenTextIsRefusedWithItsLine()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    try {
        ReadNamesText(text, 3);
        QFAIL("the text was taken");
    } catch (const MorvaneError& error) {
        QCOMPARE(error.message(), message);
    }
}

QTEST_APPLESS_MAIN(TestNamesText)
#include "TestNamesText.moc"
