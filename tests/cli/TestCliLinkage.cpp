#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliLinkage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void needsQtCoreAlone();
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

QTEST_GUILESS_MAIN(TestCliLinkage)
#include "TestCliLinkage.moc"
