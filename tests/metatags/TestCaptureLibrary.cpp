// Without its plugin the library's formats fail with a message that names the plugin, and
// every other file reads as before, since the plugin is loaded only for those formats.

#include "metatags/CaptureDateTags.h"
#include "support/ReaderCorpus.h"
#include "util/MorvaneError.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCaptureLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void missingPluginIsNamed();

private:
    QTemporaryDir m_emptyPluginFolder;
};

void TestCaptureLibrary::initTestCase()
{
    QVERIFY(m_emptyPluginFolder.isValid());
    qputenv("MORVANE_PLUGIN_DIR", m_emptyPluginFolder.path().toUtf8());
}

void TestCaptureLibrary::missingPluginIsNamed()
{
    const MetaTagOptions options = ReaderTestOptions();
    TCaptureDateReader jpeg;
    QCOMPARE(jpeg.Value(TMetaTagType::EXIF_DateTaken, ReaderCorpusFile(u"exiftool-Apple.jpg"_s), options),
             u"2016-09-28 18.18.05"_s);
    for (int attempt = 0; attempt < 2; ++attempt) {
        TCaptureDateReader heic;
        try {
            heic.Value(TMetaTagType::EXIF_DateTaken, ReaderCorpusFile(u"gen-heifenc-photo.heic"_s), options);
            QFAIL("a HEIC file read without the plugin");
        } catch (const MorvaneError& error) {
            QVERIFY2(error.message().contains(m_emptyPluginFolder.path() + u"/morvane-exiv2.so"_s),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(u"libexiv2"_s), qPrintable(error.message()));
        }
    }
}

QTEST_GUILESS_MAIN(TestCaptureLibrary)
#include "TestCaptureLibrary.moc"
