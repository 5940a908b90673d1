#include "metatags/HtmlTitle.h"
#include "util/MorvaneError.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// The text with a byte-order mark in front.
QByteArray utf16(const QString& text, QStringConverter::Encoding order)
{
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

} // namespace

class TestHtmlTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void title_data();
    void title();
    void unopenableFileRaises();

private:
    QTemporaryDir m_dir;
};

void TestHtmlTitle::title_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("simple") << u"a.html"_s << QByteArray("<html><head><title> Home </title></head>")
                            << u"Home"_s;
    QTest::newRow("title tag in capitals, .HTM") << u"a.HTM"_s << QByteArray("<TITLE>Up</TITLE>") << u"Up"_s;
    QTest::newRow("line breaks and tabs become blanks")
        << u"a.htm"_s << QByteArray("<title>\r\n  One\r\ntwo\tthree\n</title>") << u"One  two three"_s;
    QTest::newRow("white space before the tags' \">\"")
        << u"a.html"_s << QByteArray("<TITLE\n>Users and Groups</TITLE\n><title \t\r\n>x</title>")
        << u"Users and Groups"_s;
    QTest::newRow("a longer tag name is no title")
        << u"a.html"_s << QByteArray("<titles>X</titles>") << QString();
    QTest::newRow("the five predefined entities")
        << u"a.html"_s << QByteArray("<title>&lt;A&gt; &amp; &quot;B&quot; &apos;C&apos;</title>")
        << u"<A> & \"B\" 'C'"_s;
    QTest::newRow("numeric references")
        << u"a.html"_s << QByteArray("<title>&#233;&#xE9;&#X1F600; &#0; &#xD800; &#1114112;</title>")
        << u"éé\U0001F600 \uFFFD \uFFFD \uFFFD"_s;
    QTest::newRow("named references of HTML")
        << u"a.html"_s << QByteArray("<title>A&mdash;B&nbsp;C</title>") << u"A—B\u00A0C"_s;
    QTest::newRow("references decoded once, unknown ones as written")
        << u"a.html"_s << QByteArray("<title>&amp;amp; &bogus; &amp &#xZZ; &AMP; & x</title>")
        << u"&amp; &bogus; &amp &#xZZ; &AMP; & x"_s;
    QTest::newRow("a reference for a line break becomes a blank")
        << u"a.html"_s << QByteArray("<title>a&#10;b</title>") << u"a b"_s;
    QTest::newRow("Windows-1252 bytes") << u"a.html"_s << QByteArray("<title>Caf\xE9</title>") << u"Café"_s;
    QTest::newRow("UTF-8") << u"a.html"_s << u"<title>Ёлка</title>"_s.toUtf8() << u"Ёлка"_s;
    QTest::newRow("title with attributes is not found")
        << u"a.html"_s << QByteArray("<title lang=en>X</title>") << QString();
    QTest::newRow("closing tag first") << u"a.html"_s << QByteArray("</title><title>X") << QString();
    QTest::newRow("closing tag before the opening one is passed over")
        << u"a.html"_s << QByteArray("</title><title>X</title>") << u"X"_s;
    QTest::newRow("no closing tag") << u"a.html"_s << QByteArray("<title>X") << QString();
    QTest::newRow("other extension") << u"a.txt"_s << QByteArray("<title>X</title>") << QString();
    QTest::newRow("past the first kilobyte")
        << u"a.html"_s << QByteArray(5000, ' ') + "<title>Late</title>" << u"Late"_s;
    // Blocks are 1024 bytes: both tags cut in two by a block's end.
    QTest::newRow("tags across blocks")
        << u"a.html"_s << QByteArray(1020, 'x') + "<TiTlE  >" + QByteArray(1030, 'y') + "</title>"
        << QString(1030, u'y');
    QTest::newRow("UTF-16 little-endian with its mark")
        << u"a.html"_s
        << utf16(u"<html><TITLE\n>Fish &amp; Chips – ünï 😀</title>"_s, QStringConverter::Utf16LE)
        << u"Fish & Chips – ünï 😀"_s;
    QTest::newRow("UTF-16 big-endian with its mark, past the first block")
        << u"a.html"_s << utf16(QString(700, u' ') + u"<title>Ёлка</title>"_s, QStringConverter::Utf16BE)
        << u"Ёлка"_s;
    // Only 64 KiB of a longer span are read, and a character cut there is left out whole.
    const QString longTitle = u'a' + QString(32767, u'é');
    QTest::newRow("a span past 64 KiB is cut on a character")
        << u"a.html"_s << "<title>" + (longTitle + u"éé"_s).toUtf8() + QByteArray(100000, 'z') + "</title>"
        << longTitle;
    QTest::newRow("corpus file") << u"exiftool-HTML.html"_s << QByteArray() << u"ExifTool HTML Test"_s;
    QTest::newRow("corpus file with a BOM and a literal &amp;amp;")
        << u"gen-utf8-bom-from-docutils.html"_s << QByteArray() << u"Docutils &amp; Title é"_s;
    QTest::newRow("corpus file with \"<TITLE\\n>\"")
        << u"debian-shared-mime-info-index.html"_s << QByteArray() << u"Shared MIME-info Database"_s;
    QTest::newRow("corpus file in UTF-16 big-endian")
        << u"gen-iconv-utf16be-bom-from-pandoc.html"_s << QByteArray()
        << u"Fish & Chips <deluxe> \"quoted\" – ünï"_s;
}

void TestHtmlTitle::title()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path =
        content.isEmpty() ? ReaderCorpusFile(name) : WriteTestFile(m_dir.path(), name, content);
    QCOMPARE(HtmlTitle(path), expected);
}

void TestHtmlTitle::unopenableFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(MorvaneError, HtmlTitle(m_dir.path() + u"/gone.html"_s));
}

QTEST_GUILESS_MAIN(TestHtmlTitle)
#include "TestHtmlTitle.moc"
