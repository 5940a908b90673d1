#include "metatags/DocumentProperties.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray long32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

struct Property
{
    quint32 Id;
    quint32 Type;
    QByteArray Value; // as stored after the type code
};

Property ansi(quint32 id, const QByteArray& text)
{
    return {id, 30, long32(quint32(text.size() + 1)) + text + QByteArray(1, '\0')};
}

/// A string of type 31: its length in UTF-16 code units with the terminating zero.
Property wide(quint32 id, const QString& text)
{
    const QString terminated = text + QChar(0);
    QByteArray units(terminated.size() * 2, '\0');
    qToLittleEndian<quint16>(terminated.utf16(), terminated.size(), units.data());
    return {id, 31, long32(quint32(terminated.size())) + units};
}

Property int32(quint32 id, quint32 value) { return {id, 3, long32(value)}; }

Property codePage(quint16 page)
{
    return {1, 2, QByteArray(1, char(page & 0xFF)) + char(page >> 8) + QByteArray(2, '\0')};
}

/// A property-set stream with one section holding the properties.
QByteArray makePropertySet(const QList<Property>& properties)
{
    QByteArray values;
    QList<quint32> offsets;
    const quint32 tableSize = 8 + 8 * quint32(properties.size());
    for (const Property& property : properties) {
        offsets.append(tableSize + quint32(values.size()));
        values += long32(property.Type) + property.Value;
        while (values.size() % 4)
            values += '\0';
    }
    QByteArray section = long32(tableSize + quint32(values.size())) + long32(quint32(properties.size()));
    for (qsizetype i = 0; i < properties.size(); ++i)
        section += long32(properties[i].Id) + long32(offsets[i]);
    section += values;
    const QByteArray header = QByteArray("\xFE\xFF\0\0", 4) + long32(0x00020005) + QByteArray(16, '\0')
                              + long32(1) + QByteArray(16, '\x11') + long32(48);
    return header + section;
}

} // namespace

class TestDocumentProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertySet_data();
    void propertySet();
    void brokenSectionsFail_data();
    void brokenSectionsFail();
    void sharedValueIsNotCopied();
    void corpusFiles_data();
    void corpusFiles();
};

void TestDocumentProperties::propertySet_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("pages");

    QTest::newRow("8-bit strings and a page count")
        << makePropertySet({ansi(2, "Report"), ansi(4, "Ann"), int32(14, 12)}) << u"Report"_s << u"Ann"_s
        << 12;
    QTest::newRow("title stored as type 8 is not taken")
        << makePropertySet({{2, 8, long32(4) + "Bad" + QByteArray(1, '\0')}, ansi(4, "Ann")}) << QString()
        << u"Ann"_s << 0;
    QTest::newRow("page count with another type is not taken")
        << makePropertySet({{14, 2, QByteArray("\x05\0\0\0", 4)}}) << QString() << QString() << 0;
    QTest::newRow("declared code page 1251")
        << makePropertySet({codePage(1251), ansi(2, "\xCF\xF0\xE8\xE2\xE5\xF2")}) << u"Привет"_s << QString()
        << 0;
    QTest::newRow("valid UTF-8 is UTF-8 whatever the code page")
        << makePropertySet({codePage(1252), ansi(2, u"Отчёт"_s.toUtf8())}) << u"Отчёт"_s << QString() << 0;
    QTest::newRow("no code page: Windows-1252")
        << makePropertySet({ansi(4, "Jos\xE9")}) << QString() << u"José"_s << 0;
    QTest::newRow("later property replaces an earlier one")
        << makePropertySet({ansi(2, "One"), ansi(2, "Two")}) << u"Two"_s << QString() << 0;
    QTest::newRow("string ends at its zero byte")
        << makePropertySet({ansi(2, QByteArray("Cut\0rest", 8))}) << u"Cut"_s << QString() << 0;
    QTest::newRow("UTF-16 strings (type 31)")
        << makePropertySet({codePage(1252), wide(2, u"Отчёт"_s), wide(4, u"Zoë"_s)}) << u"Отчёт"_s << u"Zoë"_s
        << 0;
    QTest::newRow("UTF-16 string ends at its zero")
        << makePropertySet({wide(2, u"Cut\0rest"_s)}) << u"Cut"_s << QString() << 0;
    QTest::newRow("UTF-16 string replaces an earlier 8-bit one")
        << makePropertySet({ansi(2, "One"), wide(2, u"Two"_s)}) << u"Two"_s << QString() << 0;
    QTest::newRow("empty string of length 0")
        << makePropertySet({{2, 30, long32(0)}}) << QString() << QString() << 0;
    QTest::newRow("unknown types have no data")
        << makePropertySet({{17, 71, {}}, ansi(2, "T")}) << u"T"_s << QString() << 0;
}

void TestDocumentProperties::propertySet()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, title);
    QFETCH(QString, author);
    QFETCH(int, pages);

    TPropertySet set;
    QVERIFY(set.Read(stream));
    QCOMPARE(set.FormatId, QByteArray(16, '\x11'));
    TSummaryInformation summary;
    summary.Assign(set);
    QCOMPARE(summary.Title, title);
    QCOMPARE(summary.Author, author);
    QCOMPARE(summary.PageCount, pages);
}

void TestDocumentProperties::brokenSectionsFail_data()
{
    QTest::addColumn<QByteArray>("stream");

    const QByteArray good = makePropertySet({ansi(2, "Report")});
    QTest::newRow("cut inside the header") << good.first(30);
    QTest::newRow("section offset past the end") << good.first(44) + long32(5000) + good.mid(48);
    QTest::newRow("section size past the end") << good.first(48) + long32(100000) + good.mid(52);
    QTest::newRow("string length past the section") << makePropertySet({{2, 30, long32(1000) + "abc"}});
    QTest::newRow("UTF-16 length past the section")
        << makePropertySet({{2, 31, long32(0x80000002) + "a\0b\0"}});
    QTest::newRow("property count far too large") << good.first(52) + long32(0x10000000) + good.mid(56);
    QTest::newRow("empty stream") << QByteArray();
}

void TestDocumentProperties::brokenSectionsFail()
{
    QFETCH(QByteArray, stream);
    TPropertySet set;
    QVERIFY(!set.Read(stream));
}

void TestDocumentProperties::sharedValueIsNotCopied()
{
    // A thousand titles all pointing at one 64 KB string: copying each value would cost
    // 64 MB for this section, and a whole file of them more than memory holds.
    const int pairs = 1000;
    const QByteArray text(64 * 1024, 'x');
    const quint32 valueOffset = 8 + 8 * pairs;
    QByteArray section = long32(0) + long32(pairs);
    for (int i = 0; i < pairs; ++i)
        section += long32(2) + long32(valueOffset);
    section += long32(30) + long32(quint32(text.size() + 1)) + text + QByteArray(1, '\0');
    qToLittleEndian(quint32(section.size()), section.data());
    QByteArray stream = makePropertySet({});
    stream.truncate(48);
    stream += section;

    TPropertySet set;
    QVERIFY(set.Read(stream));
    QCOMPARE(set.Items.size(), size_t(pairs));
    const char* value = stream.constData() + 48 + valueOffset + 8;
    for (const TPropertyItem& item : set.Items)
        QCOMPARE(item.Data.data(), value);
    TSummaryInformation summary;
    summary.Assign(set);
    QCOMPARE(summary.Title, QString::fromLatin1(text));
}

void TestDocumentProperties::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected"); // title, subject, author, pages

    QTest::newRow("code page 1251") << u"poi-Bug49933.doc"_s
                                    << QStringList{u"Вина Молдовы для Вас!!!"_s, u"прайс-лист"_s, u"Aндрей"_s,
                                                   u"1"_s};
    QTest::newRow("code page 950, three pages")
        << u"poi-Bug51944.doc"_s
        << QStringList{u"FACSIMILE TRANSMISSION"_s, QString(), u"XxxxxXxxxx"_s, u"3"_s};
    QTest::newRow("Mac Roman, no page count")
        << u"exiftool-FlashPix.ppt"_s << QStringList{u"title"_s, u"subject"_s, u"author"_s, u"0"_s};
    QTest::newRow("no compound file (Word 2)")
        << u"poi-word2.doc"_s << QStringList{QString(), QString(), QString(), QString()};
    QTest::newRow("a JPEG is no document")
        << u"exiftool-Apple.jpg"_s << QStringList{QString(), QString(), QString(), QString()};
    QTest::newRow("missing file") << u"no-such.doc"_s
                                  << QStringList{QString(), QString(), QString(), QString()};
}

void TestDocumentProperties::corpusFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    const QString path = ReaderCorpusFile(file);
    QStringList values;
    TDocumentReader reader;
    for (int tag = int(TMetaTagType::Document_Title); tag <= int(TMetaTagType::Document_NumberOfPages); ++tag)
        values.append(reader.Value(TMetaTagType(tag), path, ReaderTestOptions()));
    QCOMPARE(values, expected);
    QCOMPARE(DocumentValue(path, TMetaTagType::Document_Author), expected[2]);
}

QTEST_GUILESS_MAIN(TestDocumentProperties)
#include "TestDocumentProperties.moc"
