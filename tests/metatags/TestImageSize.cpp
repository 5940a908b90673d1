#include "metatags/ImageSize.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"
#include "util/FileOperations.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray encoded(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestImageSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void size_data();
    void size();
    void followsQtsDecodersOnWholeAndCutFiles();
    void values();
    void damagedFilesAreQuiet();

private:
    QTemporaryDir m_dir;
};

void TestImageSize::size_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: the corpus file of that name
    QTest::addColumn<QString>("expected");   // width x height, or empty

    QTest::newRow("JPEG") << u"a.jpg"_s << encoded("JPEG", 640, 480) << u"640x480"_s;
    QTest::newRow("JPEG, upper-case .JPEG") << u"a.JPEG"_s << encoded("JPEG", 33, 17) << u"33x17"_s;
    QTest::newRow("PNG") << u"a.png"_s << encoded("PNG", 1, 1600) << u"1x1600"_s;
    QTest::newRow("BMP") << u"a.bmp"_s << encoded("BMP", 127, 64) << u"127x64"_s;
    QTest::newRow("ICO") << u"a.ico"_s << encoded("ICO", 48, 48) << u"48x48"_s;
    QTest::newRow("PNG named .jpg is no JPEG") << u"gen-png-named.jpg"_s << QByteArray() << QString();
    QTest::newRow("JPEG named .png is no PNG") << u"b.png"_s << encoded("JPEG", 8, 8) << QString();
    QTest::newRow("other extension") << u"a.webp"_s << encoded("PNG", 8, 8) << QString();
    QTest::newRow("PNG cut inside its header") << u"c.png"_s << encoded("PNG", 8, 8).first(20) << QString();
    QTest::newRow("JPEG cut before its frame header")
        << u"c.jpg"_s << encoded("JPEG", 8, 8).first(100) << QString();
    QTest::newRow("empty file") << u"d.gif"_s << QByteArray("") << QString();
    QTest::newRow("GIF: the logical screen")
        << u"pillow-dispose_bgnd_transparency.gif"_s << QByteArray() << u"38x32"_s;
    QTest::newRow("BMP stored top-down") << u"pillow-pal8topdown.bmp"_s << QByteArray() << u"127x64"_s;
    QTest::newRow("ICO: the directory entry")
        << u"pillow-hopper_unexpected.ico"_s << QByteArray() << u"16x32"_s;
    QTest::newRow("PNG sample") << u"exiftool-PNG.png"_s << QByteArray() << u"16x16"_s;
    QTest::newRow("TIFF through libtiff") << u"exiv2-mini9.tif"_s << QByteArray() << u"9x9"_s;
    QTest::newRow("TIFF, big-endian") << u"exiftool-ExifTool.tif"_s << QByteArray() << u"160x120"_s;
    QTest::newRow("TIFF cut after the header")
        << u"e.tif"_s << QByteArray("MM\0\x2A\0\0\0\x08", 8) << QString();
}

void TestImageSize::size()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path =
        content.isNull() ? ReaderCorpusFile(name) : WriteTestFile(m_dir.path(), name, content);
    int width = 0;
    int height = 0;
    const bool found = ImageSize(path, width, height);
    QCOMPARE(found ? QString::number(width) + u'x' + QString::number(height) : QString(), expected);
    if (!found) {
        QCOMPARE(width, -1);
        QCOMPARE(height, -1);
    }
}

void TestImageSize::followsQtsDecodersOnWholeAndCutFiles()
{
    // The shared sample images, each whole and cut at many lengths: the header readers
    // give a size exactly where Qt's decoders (what the program once used) give one, but
    // for a PNG cut after its first chunk, which holds the size.
    const QString corpus = SharedCorpusFolder();
    if (corpus.isEmpty())
        QSKIP("the shared sample files are not at hand");
    const QStringList formats = {u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"bmp"_s, u"ico"_s};
    int compared = 0;
    for (QDirIterator it(corpus, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString extension = it.fileInfo().suffix().toLower();
        if (!formats.contains(extension))
            continue;
        const QByteArray whole = FileReadContent(source);
        const bool png = extension == u"png"_s;
        for (const qsizetype length :
             {qsizetype(8), qsizetype(16), qsizetype(26), qsizetype(40), qsizetype(60), qsizetype(100),
              qsizetype(200), qsizetype(400), qsizetype(1000), qsizetype(3000), whole.size()}) {
            if (png && length > 33 && length < whole.size())
                continue;
            const QString path =
                WriteTestFile(m_dir.path(), u"cut."_s + extension, whole.first(qMin(length, whole.size())));
            QImageReader reader(path, extension == u"jpg"_s ? "jpeg" : extension.toLatin1());
            reader.setAutoDetectImageFormat(false);
            QSize expected = reader.size();
            expected.setHeight(qAbs(expected.height())); // a bitmap stored top-down
            int width = 0;
            int height = 0;
            const bool found = ImageSize(path, width, height);
            const QString what = it.fileInfo().fileName() + u" cut at "_s + QString::number(length);
            QVERIFY2(found == (expected.width() > 0 && expected.height() > 0), qPrintable(what));
            if (found)
                QVERIFY2(QSize(width, height) == expected, qPrintable(what));
            ++compared;
        }
    }
    QVERIFY(compared > 1000);
}

void TestImageSize::values()
{
    const QString path = WriteTestFile(m_dir.path(), u"v.png"_s, encoded("PNG", 1024, 768));
    TImageSizeReader reader;
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(reader.Value(TMetaTagType::Image_WidthAndHeight, path, options), u"1024x768"_s);
    QCOMPARE(reader.Value(TMetaTagType::Image_Width, path, options), u"1024"_s);
    QCOMPARE(reader.Value(TMetaTagType::Image_Height, path, options), u"768"_s);
    QCOMPARE(reader.Value(TMetaTagType::Image_Pixels, path, options), u"786432"_s);
    QCOMPARE(ImageValue(m_dir.path() + u"/none.png"_s, TMetaTagType::Image_Width), QString());
}

namespace {

// Every message, whatever its category: the sizes are read by the program's own code, so a
// warning could come from anywhere below ImageValue.
QStringList g_messages;

void CollectMessages(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages.append(text); }

} // namespace

void TestImageSize::damagedFilesAreQuiet()
{
    // What they say would reach the user's terminal, once per file.
    const QByteArray png = encoded("PNG", 64, 48);
    const QByteArray jpeg = encoded("JPEG", 64, 48);
    const QStringList files = {
        WriteTestFile(m_dir.path(), u"cut-in-ihdr.png"_s, png.first(22)),
        WriteTestFile(m_dir.path(), u"cut-after-ihdr.png"_s, png.first(40)),
        WriteTestFile(m_dir.path(), u"cut-in-data.png"_s, png.first(png.size() - 20)),
        WriteTestFile(m_dir.path(), u"cut.jpg"_s, jpeg.first(100)),
        WriteTestFile(m_dir.path(), u"bad-jfif.jpg"_s, QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)),
        WriteTestFile(m_dir.path(), u"cut.gif"_s, QByteArray("GIF89a\x10")),
        WriteTestFile(m_dir.path(), u"cut.bmp"_s, QByteArray("BM\0\0")),
        WriteTestFile(m_dir.path(), u"cut.ico"_s, QByteArray("\0\0\1\0\1\0", 6)),
    };
    QTemporaryFile captured;
    QVERIFY(captured.open());
    fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    QVERIFY(dup2(captured.handle(), STDERR_FILENO) >= 0);
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessages);
    QStringList sizes;
    for (const QString& file : files)
        sizes.append(ImageValue(file, TMetaTagType::Image_WidthAndHeight));
    qInstallMessageHandler(previous);
    fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    QVERIFY(captured.seek(0)); // the file offset moved with what the descriptor wrote
    QCOMPARE(captured.readAll(), QByteArray());
    QCOMPARE(g_messages, QStringList());
    // A PNG's size is in its first chunk: the rest of the file need not be there.
    QCOMPARE(sizes, (QStringList{QString(), u"64x48"_s, u"64x48"_s, QString(), QString(), QString(),
                                 QString(), QString()}));
}

QTEST_GUILESS_MAIN(TestImageSize)
#include "TestImageSize.moc"
