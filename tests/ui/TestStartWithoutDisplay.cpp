#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestStartWithoutDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysWhatIsMissing();
};

void TestStartWithoutDisplay::saysWhatIsMissing()
{
    // As on a server or in a bare container: no display of any kind.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVANE_EXECUTABLE), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    const QByteArray told = program.readAllStandardError();
    QVERIFY2(told.startsWith("morvane: no display: "), told.constData());
}

QTEST_GUILESS_MAIN(TestStartWithoutDisplay)
#include "TestStartWithoutDisplay.moc"
