#include "metatags/MetaTagCatalogue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMetaTagCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersFollowTheRows();
    void typeByName_data();
    void typeByName();
    void wrapAndUnwrap_data();
    void wrapAndUnwrap();
};

void TestMetaTagCatalogue::numbersFollowTheRows()
{
    for (size_t i = 0; i < MetaTagCatalogue.size(); ++i)
        QCOMPARE(int(MetaTagCatalogue[i].TagType), int(i + 1));
    const QStringList names = ListMetaTagNames();
    QCOMPARE(names.size(), 44);
    QCOMPARE(names.first(), u"Date_Now"_s);
    // The first forty keep their numbers; the capture dates follow.
    QCOMPARE(names[39], u"FileSig_Description"_s);
    QCOMPARE(names.last(), u"EXIF_DateTakenSource"_s);
}

void TestMetaTagCatalogue::typeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");

    QTest::newRow("bare name") << u"File_SizeKB"_s << int(TMetaTagType::File_SizeKB);
    QTest::newRow("wrapped name") << u":Hash_MD5:"_s << int(TMetaTagType::Hash_MD5);
    QTest::newRow("letter case is ignored") << u":file_sizekb:"_s << int(TMetaTagType::File_SizeKB);
    QTest::newRow("one delimiter at one end") << u"EXIF_Date:"_s << int(TMetaTagType::EXIF_Date);
    QTest::newRow("only one delimiter is stripped") << u"::Date_Now:"_s << 0;
    QTest::newRow("unknown name") << u":Nothing:"_s << 0;
    QTest::newRow("prefix of a name") << u":File_Size:"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("lone delimiter") << u":"_s << 0;
}

void TestMetaTagCatalogue::typeByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(int(MetaTagTypeByName(name)), expected);
    QCOMPARE(MetaTagDescription(name).isEmpty(), expected == 0);
}

void TestMetaTagCatalogue::wrapAndUnwrap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wrapped");
    QTest::addColumn<QString>("unwrapped");

    QTest::newRow("bare") << u"Date_Now"_s << u":Date_Now:"_s << u"Date_Now"_s;
    QTest::newRow("already wrapped") << u":Date_Now:"_s << u":Date_Now:"_s << u"Date_Now"_s;
    QTest::newRow("half wrapped") << u":Date_Now"_s << u":Date_Now:"_s << u"Date_Now"_s;
    QTest::newRow("empty stays empty") << QString() << QString() << QString();
    QTest::newRow("doubled delimiters lose one each") << u"::x::"_s << u"::x::"_s << u":x:"_s;
}

void TestMetaTagCatalogue::wrapAndUnwrap()
{
    QFETCH(QString, name);
    QFETCH(QString, wrapped);
    QFETCH(QString, unwrapped);
    QCOMPARE(WrapMetaTag(name), wrapped);
    QCOMPARE(UnwrapMetaTag(name), unwrapped);
}

QTEST_GUILESS_MAIN(TestMetaTagCatalogue)
#include "TestMetaTagCatalogue.moc"
