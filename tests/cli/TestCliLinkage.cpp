#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliLinkage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void needsQtCoreAlone();
    void runsWithTheDisplayLibrariesGone();
};

void TestCliLinkage::needsQtCoreAlone()
{
    // Every library the loader brings in, those of the libraries included.
    QProcess ldd;
    ldd.start(u"ldd"_s, {QStringLiteral(MORVANE_CLI)});
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    QVERIFY2(libraries.contains(u"libQt6Core.so"_s), qPrintable(libraries));
    for (const QString& unwanted :
         {u"libQt6Gui"_s, u"libQt6Widgets"_s, u"libQt6Network"_s, u"libQt6DBus"_s, u"libX11"_s, u"libxcb"_s,
          u"libGL"_s, u"libEGL"_s, u"libxkbcommon"_s, u"libfontconfig"_s, u"libpng"_s})
        QVERIFY2(!libraries.contains(unwanted), qPrintable(unwanted + u" in:\n"_s + libraries));
}

void TestCliLinkage::runsWithTheDisplayLibrariesGone()
{
    // As on a server without them: in a mount namespace of its own, each display library
    // the window uses is an empty file, and the tool still previews an image's size.
    QStringList hidden;
    for (const QString& library :
         {u"libX11.so.6"_s, u"libQt6Gui.so.6"_s, u"libGL.so.1"_s, u"libxcb.so.1"_s}) {
        const QString path = u"/usr/lib/x86_64-linux-gnu/"_s + library;
        if (QFile::exists(path))
            hidden.append(path);
    }
    const QString image = QStringLiteral(MORVANE_SOURCE_DIR "/tests/metatags/corpus/exiftool-PNG.png");
    QProcess run;
    run.start(u"unshare"_s,
              QStringList{
                  u"--mount"_s, u"sh"_s, u"-c"_s,
                  u"image=$1; shift; for lib; do mount --bind /dev/null \"$lib\" || exit 77; done; "
                  u"exec \"$0\" --with 'Insert:Text=:Image_WidthAndHeight:_,Where=prefix' \"$image\" 2>&1"_s,
                  QStringLiteral(MORVANE_CLI), image}
                  + hidden);
    QVERIFY(run.waitForFinished(30000));
    const QByteArray out = run.readAllStandardOutput();
    if (run.exitCode() == 77 || out.contains("unshare failed"))
        QSKIP("no mount namespace can be made here");
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(out, image.toUtf8() + "\t16x16_exiftool-PNG.png\tvalid\n");
}

QTEST_GUILESS_MAIN(TestCliLinkage)
#include "TestCliLinkage.moc"
