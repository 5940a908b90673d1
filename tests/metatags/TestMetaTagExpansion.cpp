#include "metatags/MetaTagExpansion.h"

#include "metatags/FileSystemTags.h"

#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestMetaTagExpansion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void expand_data();
    void expand();
    void onlyFilesHaveValues_data();
    void onlyFilesHaveValues();
    void datesUseThePattern();
    void fileTimesBeforeDayZero();
    void selfReferenceIsBounded();
    void findNextReportsPosition();

private:
    QTemporaryDir m_dir;
    QString m_file; // 5000 bytes in a folder named "Rock"
    QString m_socket;
    int m_pipeWriter = -1;
};

void TestMetaTagExpansion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(u"Rock"_s));
    m_file = WriteTestFile(m_dir.path() + u"/Rock"_s, u"naïve song.mp3"_s, QByteArray(5000, 'x'));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime(QDate(2006, 11, 8), QTime(14, 5, 9)), QFileDevice::FileModificationTime));

    const auto inFolder = [this](const char* name) {
        return QFile::encodeName(m_dir.path() + u'/' + QString::fromUtf8(name));
    };
    QCOMPARE(::symlink("Rock/naïve song.mp3", inFolder("to-file").constData()), 0);
    QCOMPARE(::symlink("Rock", inFolder("to-folder").constData()), 0);
    QCOMPARE(::symlink("missing", inFolder("dangling").constData()), 0);
    QCOMPARE(::mkfifo(inFolder("pipe").constData(), 0600), 0);
    // With a writer held open, a pipe that reached a reader would fail the test instead of
    // hanging it in the reader's open.
    m_pipeWriter = ::open(inFolder("pipe").constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(m_pipeWriter >= 0);
    m_socket = MakeUnopenableFile(m_dir.path(), u"socket"_s);
}

void TestMetaTagExpansion::cleanupTestCase() { ::close(m_pipeWriter); }

void TestMetaTagExpansion::expand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tag between text") << u"x:File_SizeKB:y"_s << u"x4y"_s;
    QTest::newRow("names ignore letter case") << u"x:file_sizekb:y"_s << u"x4y"_s;
    QTest::newRow("unknown tag stays as text")
        << u":Nothing: and :File_SizeBytes:"_s << u":Nothing: and 5000"_s;
    QTest::newRow("rejected candidate's closing colon opens the next")
        << u"a:b:File_SizeBytes:"_s << u"a:b5000"_s;
    QTest::newRow("runs of colons") << u":::File_SizeKB:"_s << u"::4"_s;
    QTest::newRow("lone delimiter") << u"a:b"_s << u"a:b"_s;
    QTest::newRow("unclosed tag") << u"a:File_SizeKB"_s << u"a:File_SizeKB"_s;
    QTest::newRow("no delimiter") << u"plain name.mp3"_s << u"plain name.mp3"_s;
    QTest::newRow("adjacent tags") << u":File_SizeKB::File_SizeMB:"_s << u"40"_s;
    QTest::newRow("same tag twice") << u":File_SizeBytes:-:File_SizeBytes:"_s << u"5000-5000"_s;
    QTest::newRow("parent folder") << u":File_FolderName:"_s << u"Rock"_s;
    QTest::newRow("no short names: the long name in upper case")
        << u":File_DOSName:"_s << u"NAÏVE SONG.MP3"_s;
    QTest::newRow("reader tag") << u":Hash_CRC32:"_s << u"00dbf026"_s;
    QTest::newRow("fallback text for an empty tag")
        << u"x:ID3_Artist?Unknown artist:"_s << u"xUnknown artist"_s;
    QTest::newRow("fallback tag for an empty tag") << u":ID3_Artist?File_SizeKB:"_s << u"4"_s;
    QTest::newRow("fallbacks in turn") << u":ID3_Artist?ID3_Title?File_SizeBytes?none:"_s << u"5000"_s;
    QTest::newRow("a value needs no fallback") << u":File_SizeKB?none:"_s << u"4"_s;
    QTest::newRow("quoted fallback is text") << u":ID3_Artist?\"File_SizeKB\":"_s << u"File_SizeKB"_s;
    QTest::newRow("empty fallback") << u"a:ID3_Artist?:b"_s << u"ab"_s;
    QTest::newRow("fallback of an unknown tag stays text") << u":Nothing?x:"_s << u":Nothing?x:"_s;
    QTest::newRow("a list separator beside a tag is no fallback")
        << u":File_SizeKB*|*File_SizeMB:"_s << u":File_SizeKB*|*File_SizeMB:"_s;
    QTest::newRow("a question mark after a tag") << u":File_SizeKB:?:File_SizeMB:"_s << u"4?0"_s;
}

void TestMetaTagExpansion::expand()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ExpandMetaTags(name, m_file, MetaTagOptions());
    QCOMPARE(name, expected);
}

void TestMetaTagExpansion::onlyFilesHaveValues_data()
{
    QTest::addColumn<QString>("path"); // in the test folder
    QTest::addColumn<QString>("md5");  // empty: every tag gives nothing

    QTest::newRow("folder") << u"/Rock"_s << QString();
    QTest::newRow("missing file") << u"/Rock/missing.mp3"_s << QString();
    QTest::newRow("link to a folder") << u"/to-folder"_s << QString();
    QTest::newRow("dangling link") << u"/dangling"_s << QString();
    QTest::newRow("named pipe") << u"/pipe"_s << QString();
    QTest::newRow("socket") << u"/socket"_s << QString();
    QTest::newRow("link to a file") << u"/to-file"_s << u"a6bb7bde3251ca2d810d32dadd9e8ae7"_s;
}

void TestMetaTagExpansion::onlyFilesHaveValues()
{
    QFETCH(QString, path);
    QFETCH(QString, md5);
    if (path == u"/socket"_s && m_socket.isEmpty())
        QSKIP("no socket can be made in the temporary folder");
    QString name = u"a:Date_Now:b:File_SizeBytes:c:Hash_MD5:"_s;
    ExpandMetaTags(name, m_dir.path() + path, MetaTagOptions());
    if (md5.isEmpty())
        QCOMPARE(name, u"abc"_s);
    else
        QVERIFY2(name.endsWith(u'c' + md5), qPrintable(name));
}

void TestMetaTagExpansion::datesUseThePattern()
{
    MetaTagOptions options;
    QString name = u":File_DateModified:"_s;
    ExpandMetaTags(name, m_file, options);
    QCOMPARE(name, u"08-11-2006 14.05.09"_s);

    options.DateTimeFormat = u"yyyy.mm.dd"_s;
    name = u":File_DateModified:|:Date_Now:"_s;
    ExpandMetaTags(name, m_file, options);
    QVERIFY2(QRegularExpression(u"^2006\\.11\\.08\\|\\d{4}\\.\\d\\d\\.\\d\\d$"_s).match(name).hasMatch(),
             qPrintable(name));
}

void TestMetaTagExpansion::fileTimesBeforeDayZero()
{
    // Day zero and the days before it are real times (a zeroed NTFS time reads as 1601);
    // only the unknown mark gives nothing.
    ItemStat entry;
    entry.kind = ItemKind::File;
    QVERIFY(TryEncodeDateTime({1601, 1, 1, 0, 0, 0, 0, 0}, entry.modified));
    QVERIFY(TryEncodeDateTime({1899, 12, 30, 0, 0, 0, 0, 0}, entry.created));
    const MetaTagOptions options;
    QCOMPARE(FileSystemTagValue(TMetaTagType::File_DateModified, m_file, entry, options),
             u"01-01-1601 00.00.00"_s);
    QCOMPARE(FileSystemTagValue(TMetaTagType::File_DateCreated, m_file, entry, options),
             u"30-12-1899 00.00.00"_s);
    entry.created = kUnknownTime;
    QCOMPARE(FileSystemTagValue(TMetaTagType::File_DateCreated, m_file, entry, options), QString());
}

void TestMetaTagExpansion::selfReferenceIsBounded()
{
    // A file name may hold its own tag, so its value expands to itself again and again.
    const QString path = WriteTestFile(m_dir.path(), u"x:File_DOSName:"_s, QByteArray());
    QString name = u":File_DOSName:"_s;
    ExpandMetaTags(name, path, MetaTagOptions());
    QCOMPARE(name, QString(MaxMetaTagReplacements - 1, u'X') + u"X:FILE_DOSNAME:"_s);
}

void TestMetaTagExpansion::findNextReportsPosition()
{
    QString text = u"a:b:Hash_MD5:c"_s;
    qsizetype position = 0;
    MetaTagReference tag;
    QVERIFY(FindNextMetaTag(text, position, tag));
    QCOMPARE(text, u"a:bc"_s);
    QCOMPARE(position, qsizetype(3));
    QCOMPARE(tag.Tag, TMetaTagType::Hash_MD5);
    QVERIFY(tag.Fallbacks.isEmpty());
    text = u"x:EXIF_Date?File_DateModified?no date:"_s;
    position = 0;
    QVERIFY(FindNextMetaTag(text, position, tag));
    QCOMPARE(text, u"x"_s);
    QCOMPARE(tag.Tag, TMetaTagType::EXIF_Date);
    QCOMPARE(tag.Fallbacks, (QStringList{u"File_DateModified"_s, u"no date"_s}));
    QVERIFY(!FindNextMetaTag(text, position, tag));
}

QTEST_GUILESS_MAIN(TestMetaTagExpansion)
#include "TestMetaTagExpansion.moc"
