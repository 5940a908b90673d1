#include "metatags/Hashes.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHashes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void publishedDigests_data();
    void publishedDigests();
    void unreadableFilesGiveNothing();
};

void TestHashes::publishedDigests_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");
    QTest::addColumn<QString>("crc32");

    QTest::newRow("empty") << QByteArray() << u"d41d8cd98f00b204e9800998ecf8427e"_s
                           << u"da39a3ee5e6b4b0d3255bfef95601890afd80709"_s << u"00000000"_s;
    QTest::newRow("abc") << "abc"_ba << u"900150983cd24fb0d6963f7d28e17f72"_s
                         << u"a9993e364706816aba3e25717850c26c9cd0d89d"_s << u"352441c2"_s;
    QTest::newRow("CRC check string") << "123456789"_ba << u"25f9e794323b453885f5181f1b624d0b"_s
                                      << u"f7c3bc1d808e04732adf679965ccc34ca7ae3441"_s << u"cbf43926"_s;
    // Spans several read blocks and ends inside one.
    QTest::newRow("a million a") << QByteArray(1000000, 'a') << u"7707d6ae4e027c70eea2a935c2296f21"_s
                                 << u"34aa973cd4c4daa4f61eeb2bdbad27316534016f"_s << u"dc25bfbc"_s;
    // Ends exactly at a block boundary, so the last read finds nothing.
    QTest::newRow("512 KiB") << QByteArray(524288, 'b') << u"efb787f7990e43c7dc30565d8cc344d4"_s
                             << u"4f1f09ea244e31016c4def9c2eb0343f4e7fa82e"_s << u"5fa281f6"_s;
}

void TestHashes::publishedDigests()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, md5);
    QFETCH(QString, sha1);
    QFETCH(QString, crc32);

    QTemporaryDir dir;
    const QString path = WriteTestFile(dir.path(), u"data.bin"_s, content);
    QCOMPARE(HashFile(path, TMetaTagType::Hash_MD5), md5);
    QCOMPARE(HashFile(path, TMetaTagType::Hash_SHA1), sha1);
    QCOMPARE(HashFile(path, TMetaTagType::Hash_CRC32), crc32);
}

void TestHashes::unreadableFilesGiveNothing()
{
    QTemporaryDir dir;
    QCOMPARE(HashFile(dir.path() + u"/missing"_s, TMetaTagType::Hash_MD5), QString());
    const QString socket = MakeUnopenableFile(dir.path(), u"socket"_s);
    if (socket.isEmpty())
        QSKIP("no socket can be made in the temporary folder");
    QCOMPARE(HashFile(socket, TMetaTagType::Hash_SHA1), QString());
}

QTEST_GUILESS_MAIN(TestHashes)
#include "TestHashes.moc"
