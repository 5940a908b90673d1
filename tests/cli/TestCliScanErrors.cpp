// A folder the scan cannot read, for want of file descriptors, stops the run before
// anything is renamed and names the folder; it never passes for an empty folder.
#include "support/CliProcess.h"
#include "util/FileLookups.h"
#include "util/Scanning.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliScanErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tooFewFileDescriptors();
};

void TestCliScanErrors::tooFewFileDescriptors()
{
    int failedRuns = 0;
    for (int limit = 4; limit <= 8; ++limit) {
        for (int run = 0; run < 3; ++run) {
            QTemporaryDir dir;
            const QString tree = dir.path() + u"/tree"_s;
            for (int folder = 0; folder < 20; ++folder) {
                QVERIFY(WideForceDirectories(u"%1/f%2"_s.arg(tree).arg(folder)));
                for (const QString& file : {u"a"_s, u"b"_s, u"c"_s})
                    MakeFile(u"%1/f%2/%3"_s.arg(tree).arg(folder).arg(file));
            }
            const CliRun result =
                RunCli({u"-c"_s, u"ulimit -n %1 && exec \"$0\" \"$@\""_s.arg(limit),
                        QStringLiteral(MORVANE_CLI), u"--with"_s, u"Insert:Text=x"_s, u"--rename"_s, tree},
                       u"/bin/sh"_s);
            // Too few for the program to load at all: nothing to learn from this limit.
            if (result.err.contains("error while loading shared libraries"))
                continue;
            TStringsArray files;
            WideScanDir(tree, files, true, false, QString());
            const qsizetype renamed = std::count_if(files.cbegin(), files.cend(), [](const QString& file) {
                return file.section(u'/', -1).startsWith(u'x');
            });
            QCOMPARE(files.size(), 60);
            if (result.status == 0) {
                QCOMPARE(result.out.count('\n'), 120); // every entry before and after
                QCOMPARE(renamed, 60);
                continue;
            }
            ++failedRuns;
            QCOMPARE(result.status, 2);
            QVERIFY2(result.err.startsWith(QByteArray("morvane-cli: Cannot read folder \"" + tree.toUtf8())),
                     result.err);
            QVERIFY2(result.err.contains("Too many open files"), result.err);
            QVERIFY(result.out.isEmpty());
            QCOMPARE(renamed, 0);
        }
    }
    // The lowest limit that lets the program start leaves the scan no descriptor at all.
    QVERIFY(failedRuns > 0);
}

QTEST_GUILESS_MAIN(TestCliScanErrors)
#include "TestCliScanErrors.moc"
