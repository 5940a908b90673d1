#include "metatags/FileSigs.h"

#include "metatags/MetaTagExpansion.h"
#include "support/TestFiles.h"
#include "util/MorvaneError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestFileSigs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRowIsReachable();
    void detect_data();
    void detect();
    void unopenableFileRaises();
    void tagsThroughTheExpansion();

private:
    QTemporaryDir m_dir;
};

namespace {

/// The bytes a pattern describes, with `wildcard` for every "?".
QByteArray bytesOf(QLatin1StringView pattern, char wildcard)
{
    QString hex = QString(pattern);
    hex.replace(u'?', QChar::fromLatin1(wildcard));
    return QByteArray::fromHex(hex.toLatin1());
}

} // namespace

void TestFileSigs::everyRowIsReachable()
{
    QCOMPARE(PrefixLength, qsizetype(188));
    // A file holding exactly a row's bytes finds that row: no earlier row shadows it, whatever
    // the wildcard digits are.
    for (size_t row = 0; row < FileSigs.size(); ++row) {
        for (char wildcard : {'0', 'A', 'F'}) {
            const QString path =
                WriteTestFile(m_dir.path(), u"row"_s, bytesOf(FileSigs[row].Pattern, wildcard));
            TFileSigRecord record{};
            QVERIFY2(DetectFileSig(path, record), qPrintable(QString::number(row + 1)));
            QVERIFY2(record.Pattern == FileSigs[row].Pattern, qPrintable(QString::number(row + 1)));
        }
    }
}

void TestFileSigs::detect_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("description");

    QTest::newRow("zip with the Java archive header")
        << QByteArray::fromHex("504B03041400080008000000") << u"jar"_s << u"Java Archive"_s;
    QTest::newRow("other zip") << QByteArray::fromHex("504B0304140000000800") << u"zip"_s
                               << u"ZIP Compressed Archive"_s;
    QTest::newRow("RIFF AVI with any size") << "RIFF\x12\x34\x56\x78"
                                               "AVI LIST...."_ba
                                            << u"avi"_s << u"Windows Audio Video Interleave"_s;
    QTest::newRow("RIFF of an unknown form type")
        << "RIFF\x12\x34\x56\x78WEBPVP8 ...."_ba << QString() << QString();
    QTest::newRow("mp3 with an ID3v2 tag") << "ID3\x03\x00"_ba << u"mp3"_s << u"MPEG/MP3 Audio"_s;
    QTest::newRow("mp3 frame sync") << QByteArray::fromHex("FFFB3000") << u"mp3"_s
                                    << u"MPEG Audio Stream Layer III"_s;
    QTest::newRow("MZ gives every alternative")
        << "MZ\x90\x00"_ba << u"exe|com|dll|drv|sys|ocx|cpl|scr|vxd"_s << u"Windows Executable"_s;
    QTest::newRow("two-byte file") << "BM"_ba << u"bmp"_s << u"Windows OS/2 Bitmap Graphics"_s;
    QTest::newRow("pdf") << "%PDF-1.4\n"_ba << u"pdf"_s << u"Adobe Portable Document Format"_s;
    QTest::newRow("half a byte wildcard")
        << QByteArray::fromHex("DF00007F") << u"dcu"_s << u"Delphi Compiled Unit"_s;
    QTest::newRow("wildcard covers only its half")
        << QByteArray::fromHex("DF00007E") << QString() << QString();
    QTest::newRow("shorter than its pattern") << "M"_ba << QString() << QString();
    QTest::newRow("empty file") << QByteArray() << QString() << QString();
    QTest::newRow("plain text") << "hello world"_ba << QString() << QString();
}

void TestFileSigs::detect()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, extension);
    QFETCH(QString, description);
    const QString path = WriteTestFile(m_dir.path(), u"sample"_s, content);
    QCOMPARE(FileSigExtension(path), extension);
    QCOMPARE(FileSigDescription(path), description);
}

void TestFileSigs::unopenableFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(MorvaneError, FileSigExtension(m_dir.path() + u"/missing"_s));
    const QString socket = MakeUnopenableFile(m_dir.path(), u"socket"_s);
    if (!socket.isEmpty())
        QVERIFY_THROWS_EXCEPTION(MorvaneError, FileSigDescription(socket));
    // Through the expansion only a file reaches the reader, and its error ends the pass.
    if (::geteuid() == 0)
        QSKIP("root opens every file");
    const QString locked = WriteTestFile(m_dir.path(), u"locked"_s, "data");
    QVERIFY(QFile::setPermissions(locked, {}));
    QString name = u":FileSig_Description:"_s;
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ExpandMetaTags(name, locked, MetaTagOptions()));
}

void TestFileSigs::tagsThroughTheExpansion()
{
    const QString path = WriteTestFile(m_dir.path(), u"picture.dat"_s,
                                       QByteArray::fromHex("89504E470D0A1A0A0000000D4948445200000001"));
    QString name = u":FileSig_Description: (:FileSig_Extension:)"_s;
    ExpandMetaTags(name, path, MetaTagOptions());
    QCOMPARE(name, u"Portable Network Graphics (png)"_s);
}

QTEST_GUILESS_MAIN(TestFileSigs)
#include "TestFileSigs.moc"
