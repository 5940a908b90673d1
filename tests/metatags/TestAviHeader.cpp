#include "metatags/AviHeader.h"
#include "util/MorvaneError.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A RIFF file whose main header (at byte 32) has the given frame time, frame count and size.
QByteArray riff(quint32 microSecPerFrame, quint32 frames, quint32 width = 320, quint32 height = 240,
                const QByteArray& form = "AVI ")
{
    QByteArray bytes =
        "RIFF" + QByteArray(4, '\0') + form + "LIST" + QByteArray(4, '\0') + "hdrlavih" + QByteArray(4, '\0');
    QByteArray header(56, '\0');
    qToLittleEndian(microSecPerFrame, header.data());
    qToLittleEndian(frames, header.data() + 16);
    qToLittleEndian(width, header.data() + 32);
    qToLittleEndian(height, header.data() + 36);
    return bytes + header + QByteArray(8, '\0');
}

} // namespace

class TestAviHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void values_data();
    void values();
    void decimalSeparatorOfTheLocale();
    void unopenableFileRaises();

private:
    QTemporaryDir m_dir;
};

void TestAviHeader::values_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: the corpus file named by the row
    QTest::addColumn<QStringList>("expected"); // fps, frames, minutes, seconds, width, height

    QTest::newRow("25 fps, 90 frames: 3.6 s rounds to 4")
        << riff(40000, 90) << QStringList{u"25"_s, u"90"_s, u"0"_s, u"4"_s, u"320"_s, u"240"_s};
    QTest::newRow("NTSC rate with decimals")
        << riff(33367, 1800, 640, 480)
        << QStringList{u"29.97"_s, u"1800"_s, u"1"_s, u"60"_s, u"640"_s, u"480"_s};
    QTest::newRow("halves round to even: 2.5 s")
        << riff(500000, 5) << QStringList{u"2"_s, u"5"_s, u"0"_s, u"2"_s, u"320"_s, u"240"_s};
    QTest::newRow("halves round to even: 3.5 s")
        << riff(500000, 7) << QStringList{u"2"_s, u"7"_s, u"0"_s, u"4"_s, u"320"_s, u"240"_s};
    QTest::newRow("no frame time: no rate, the rest as read")
        << riff(0, 50) << QStringList{QString(), u"50"_s, u"0"_s, u"0"_s, u"320"_s, u"240"_s};
    QTest::newRow("a WAV file is read from its own bytes")
        << riff(40000, 10, 1, 1, "WAVE") << QStringList{u"25"_s, u"10"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s};
    QTest::newRow("not RIFF") << QByteArray("RIFX") + riff(40000, 90).mid(4)
                              << QStringList{QString(), QString(), QString(),
                                             QString(), QString(), QString()};
    QTest::newRow("header cut short")
        << riff(40000, 90).first(80)
        << QStringList{QString(), QString(), QString(), QString(), QString(), QString()};
    QTest::newRow("exiftool-Pentax.avi")
        << QByteArray() << QStringList{u"24"_s, u"600"_s, u"0"_s, u"25"_s, u"1280"_s, u"720"_s};
    QTest::newRow("exiftool-RIFF.avi")
        << QByteArray() << QStringList{u"15"_s, u"233"_s, u"0"_s, u"16"_s, u"320"_s, u"240"_s};
}

void TestAviHeader::values()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const QString path = content.isEmpty() ? ReaderCorpusFile(QString::fromLatin1(QTest::currentDataTag()))
                                           : WriteTestFile(m_dir.path(), u"movie.avi"_s, content);
    QStringList values;
    for (int tag = int(TMetaTagType::AVI_FramesPerSecond); tag <= int(TMetaTagType::AVI_Height); ++tag)
        values.append(AviValue(path, TMetaTagType(tag), QLocale::c()));
    QCOMPARE(values, expected);
}

void TestAviHeader::decimalSeparatorOfTheLocale()
{
    const QString path = WriteTestFile(m_dir.path(), u"ntsc.avi"_s, riff(33367, 1));
    QCOMPARE(AviValue(path, TMetaTagType::AVI_FramesPerSecond, QLocale(QLocale::Russian)), u"29,97"_s);
}

void TestAviHeader::unopenableFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(MorvaneError,
                             AviValue(m_dir.path() + u"/gone.avi"_s, TMetaTagType::AVI_Width, QLocale::c()));
}

QTEST_GUILESS_MAIN(TestAviHeader)
#include "TestAviHeader.moc"
