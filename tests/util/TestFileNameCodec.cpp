#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestFileNameCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void invalidNameOnDisk();
};

void TestFileNameCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    QTest::newRow("ascii") << QByteArray("photo.jpg") << u"photo.jpg"_s;
    QTest::newRow("two, three and four byte characters")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << u"é€😀"_s;
    QTest::newRow("a stray byte becomes its escape") << QByteArray("a\xFF"
                                                                   "b")
                                                     << u"a\uF7FFb"_s;
    QTest::newRow("latin-1 name") << QByteArray("caf\xE9.txt") << u"caf\uF7E9.txt"_s;
    QTest::newRow("cut sequence escapes each byte") << QByteArray("\xE2\x82") << u"\uF7E2\uF782"_s;
    QTest::newRow("overlong form is invalid") << QByteArray("\xC0\x80") << u"\uF7C0\uF780"_s;
    QTest::newRow("encoded surrogate is invalid") << QByteArray("\xED\xA0\x80") << u"\uF7ED\uF7A0\uF780"_s;
    QTest::newRow("above U+10FFFF is invalid")
        << QByteArray("\xF4\x90\x80\x80") << u"\uF7F4\uF790\uF780\uF780"_s;
    QTest::newRow("genuine escape-range character is escaped")
        << QByteArray("\xEF\x9E\x80") << u"\uF7EF\uF79E\uF780"_s;
    QTest::newRow("private use below the range stays") << QByteArray("\xEF\x9C\x80") << u"\uF700"_s;
}

void TestFileNameCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    QCOMPARE(DecodeFileName(bytes), name);
    QCOMPARE(EncodeFileName(name), bytes);
}

void TestFileNameCodec::invalidNameOnDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xFF\xFE.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "hello", 5), 5);
    ::close(fd);

    const QString name = dir.path() + u"/bad\uF7FF\uF7FE.txt"_s;
    QVERIFY(WideFileExists(name));
    QCOMPARE(FileSizeOrZero(name), 5);
    QCOMPARE(FileReadContent(name), QByteArray("hello"));
    QVERIFY(WideDeleteFile(name));
    QVERIFY(!ItemExists(name));
}

QTEST_GUILESS_MAIN(TestFileNameCodec)
#include "TestFileNameCodec.moc"
