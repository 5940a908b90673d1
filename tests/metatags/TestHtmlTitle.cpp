#include "metatags/HtmlTitle.h"
#include "util/MorvaneError.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHtmlTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void title_data();
    void title();
    void findTextAcrossBlocks();
    void unopenableFileRaises();

private:
    QTemporaryDir m_dir;
};

void TestHtmlTitle::title_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("simple") << u"a.html"_s << QByteArray("<html><head><title> Home </title></head>") << u"Home"_s;
    QTest::newRow("title tag in capitals, .HTM") << u"a.HTM"_s << QByteArray("<TITLE>Up</TITLE>") << u"Up"_s;
    QTest::newRow("line breaks and tabs become blanks")
        << u"a.htm"_s << QByteArray("<title>\r\n  One\r\ntwo\tthree\n</title>") << u"One  two three"_s;
    QTest::newRow("entities stay as written") << u"a.html"_s << QByteArray("<title>A &amp; B</title>")
                                              << u"A &amp; B"_s;
    QTest::newRow("Windows-1252 bytes") << u"a.html"_s << QByteArray("<title>Caf\xE9</title>") << u"Café"_s;
    QTest::newRow("UTF-8") << u"a.html"_s << u"<title>Ёлка</title>"_s.toUtf8() << u"Ёлка"_s;
    QTest::newRow("title with attributes is not found") << u"a.html"_s
                                                        << QByteArray("<title lang=en>X</title>") << QString();
    QTest::newRow("closing tag first") << u"a.html"_s << QByteArray("</title><title>X") << QString();
    QTest::newRow("no closing tag") << u"a.html"_s << QByteArray("<title>X") << QString();
    QTest::newRow("other extension") << u"a.txt"_s << QByteArray("<title>X</title>") << QString();
    QTest::newRow("past the first kilobyte") << u"a.html"_s
                                             << QByteArray(5000, ' ') + "<title>Late</title>" << u"Late"_s;
    // Only 64 KiB of a longer span are read, and a character cut there is left out whole.
    const QString longTitle = u'a' + QString(32767, u'é');
    QTest::newRow("a span past 64 KiB is cut on a character")
        << u"a.html"_s << "<title>" + (longTitle + u"éé"_s).toUtf8() + QByteArray(100000, 'z') + "</title>" << longTitle;
    QTest::newRow("corpus file") << u"exiftool-HTML.html"_s << QByteArray() << u"ExifTool HTML Test"_s;
    QTest::newRow("corpus file with a BOM and a literal &amp;amp;")
        << u"gen-utf8-bom-from-docutils.html"_s << QByteArray() << u"Docutils &amp;amp; Title é"_s;
}

void TestHtmlTitle::title()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = content.isEmpty() ? ReaderCorpusFile(name) : WriteTestFile(m_dir.path(), name, content);
    QCOMPARE(HtmlTitle(path), expected);
}

void TestHtmlTitle::findTextAcrossBlocks()
{
    // Blocks are 1024 bytes: put the text across the first boundary.
    const QByteArray content = QByteArray(1020, 'x') + "<TiTlE>" + QByteArray(3000, 'y') + "<title>";
    const QString path = WriteTestFile(m_dir.path(), u"blocks.html"_s, content);
    QCOMPARE(FindTextInFile("<title>", path), qint64(1020));
    QCOMPARE(FindTextInFile("<title>", path, 1020), qint64(-1));
    QCOMPARE(FindTextInFile("</title>", path), qint64(-1));
    QCOMPARE(ReadFilePiece(path, 1020, 7), QByteArray("<TiTlE>"));
}

void TestHtmlTitle::unopenableFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(MorvaneError, HtmlTitle(m_dir.path() + u"/gone.html"_s));
}

QTEST_GUILESS_MAIN(TestHtmlTitle)
#include "TestHtmlTitle.moc"
