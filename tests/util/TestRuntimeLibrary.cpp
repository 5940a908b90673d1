#include "util/MorvaneError.h"
#include "util/RuntimeLibrary.h"

#include <QTest>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

class TestRuntimeLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void callsAFunctionOfALibraryOpenedBySoname();
    void missingPartsAreNamedInTheError_data();
    void missingPartsAreNamedInTheError();
};

void TestRuntimeLibrary::callsAFunctionOfALibraryOpenedBySoname()
{
    const RuntimeLibrary library("libc.so.6");
    QCOMPARE(RUNTIME_FUNCTION(library, strlen)("four"), size_t(4));
}

void TestRuntimeLibrary::missingPartsAreNamedInTheError_data()
{
    QTest::addColumn<QByteArray>("soname");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("named");

    QTest::newRow("no such library") << "libmorvane-absent.so.0"_ba
                                     << "strlen"_ba << u"libmorvane-absent.so.0"_s;
    QTest::newRow("no such function") << "libc.so.6"_ba
                                      << "morvane_absent"_ba << u"morvane_absent"_s;
}

void TestRuntimeLibrary::missingPartsAreNamedInTheError()
{
    QFETCH(QByteArray, soname);
    QFETCH(QByteArray, function);
    QFETCH(QString, named);

    try {
        const RuntimeLibrary library(soname.constData());
        library.function<decltype(strlen)>(function.constData());
        QFAIL("no error");
    } catch (const MorvaneError& error) {
        QVERIFY2(error.message().contains(named), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestRuntimeLibrary)
#include "TestRuntimeLibrary.moc"
