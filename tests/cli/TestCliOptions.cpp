#include "support/CliProcess.h"
#include "util/FileLookups.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCliOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsAreReadGnuStyle_data();
    void wordsAreReadGnuStyle();
    void aFileNamedLikeAnOptionIsAPath();
    void clockShiftMovesCameraDates_data();
    void clockShiftMovesCameraDates();
};

void TestCliOptions::wordsAreReadGnuStyle_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the file @/f
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out"); // standard output holds this ("@" as above)
    QTest::addColumn<QByteArray>("err"); // and standard error this

    const QString insert = u"--with=Insert:Text=x_,Where=prefix"_s;
    QTest::newRow("a unique beginning names the option")
        << QStringList{u"--wi"_s, u"Insert:Text=x_,Where=prefix"_s, u"--no-v"_s, u"@"_s} << 0
        << QByteArray("@\tx_f\tnone\n") << QByteArray();
    QTest::newRow("the value after =")
        << QStringList{insert, u"@"_s} << 0 << QByteArray("@\tx_f\tvalid\n") << QByteArray();
    QTest::newRow("an exact name wins over the longer one it begins")
        << QStringList{u"--rule"_s, u"Insert:TEXT:r_;WHERE:1"_s, u"@"_s} << 0 << QByteArray("\tr_f\t")
        << QByteArray();
    QTest::newRow("an ambiguous beginning is refused")
        << QStringList{u"--no"_s, u"@"_s} << 2 << QByteArray()
        << QByteArray(
               "morvane-cli: option --no is ambiguous: --no-files-from-folders, --no-subfolders, --no-plan, "
               "--no-tags, --no-validate\n");
    QTest::newRow("an unknown long option is refused")
        << QStringList{u"--bogus"_s, u"@"_s} << 2 << QByteArray() << QByteArray("unknown option --bogus");
    QTest::newRow("a switch takes no value") << QStringList{u"--rename=yes"_s, u"@"_s} << 2 << QByteArray()
                                             << QByteArray("option --rename takes no value");
    QTest::newRow("a missing value") << QStringList{u"@"_s, u"--mask"_s} << 2 << QByteArray()
                                     << QByteArray("option --mask needs a value");
    QTest::newRow("-h is help") << QStringList{u"-h"_s} << 0 << QByteArray("Usage: morvane-cli")
                                << QByteArray();
    QTest::newRow("one-letter options join")
        << QStringList{u"-0h"_s} << 0 << QByteArray("Usage: morvane-cli") << QByteArray();
    QTest::newRow("after -- a word is a path") << QStringList{insert, u"--"_s, u"-h"_s} << 2 << QByteArray()
                                               << QByteArray("\"@/-h\" does not exist");
}

void TestCliOptions::wordsAreReadGnuStyle()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QTemporaryDir dir;
    const QString file = MakeFile(dir.path() + u"/f"_s);
    for (QString& argument : arguments)
        argument.replace(u"@"_s, file);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(MORVANE_CLI), arguments);
    const CliRun run = FinishedRun(process);
    QCOMPARE(run.status, status);
    const QByteArray f = file.toUtf8();
    QVERIFY2(run.out.contains(QByteArray(out).replace("@", f)), run.out.constData());
    QVERIFY2(run.err.contains(QByteArray(err).replace("@/", QByteArray(dir.path().toUtf8() + '/'))),
             run.err.constData());
}

void TestCliOptions::clockShiftMovesCameraDates_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // The photo was taken at 2016-09-28 18:18:05 by its camera's clock.
    QTest::newRow("back a day and half an hour")
        << u"-1d30m"_s << 0 << QByteArray("\t2016-09-27 17.48_photo.jpg\t") << QByteArray();
    QTest::newRow("forward over midnight")
        << u"+6h"_s << 0 << QByteArray("\t2016-09-29 00.18_photo.jpg\t") << QByteArray();
    QTest::newRow("no unit is refused")
        << u"90"_s << 2 << QByteArray() << QByteArray("--clock-shift takes days");
}

void TestCliOptions::clockShiftMovesCameraDates()
{
    QFETCH(QString, shift);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QTemporaryDir dir;
    const QString photo = dir.path() + u"/photo.jpg"_s;
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_SOURCE_DIR) + u"/tests/metatags/corpus/exiftool-Apple.jpg"_s,
                        photo));
    QProcess process;
    process.start(QStringLiteral(MORVANE_CLI),
                  {u"--rule"_s, u"Insert:TEXT:%3AEXIF_DateTaken%3A_;WHERE:1"_s, u"--date-format"_s,
                   u"yyyy-mm-dd hh.nn"_s, u"--clock-shift"_s, shift, photo});
    const CliRun run = FinishedRun(process);
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.contains(out), run.out.constData());
    QVERIFY2(run.err.contains(err), run.err.constData());
}

void TestCliOptions::aFileNamedLikeAnOptionIsAPath()
{
    // What `morvane-cli *` passes in a folder holding these names.
    QTemporaryDir dir;
    const QStringList names = {u"-rename"_s, u"-x.jpg"_s, u"a"_s};
    for (const QString& name : names)
        MakeFile(dir.path() + u'/' + name);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(MORVANE_CLI), QStringList{u"--with=Insert:Text=x_,Where=prefix"_s} + names);
    const CliRun run = FinishedRun(process);
    QCOMPARE(run.status, 0);
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(run.out,
             d + "/-rename\tx_-rename\tvalid\n" + d + "/-x.jpg\tx_-x.jpg\tvalid\n" + d + "/a\tx_a\tvalid\n");
    for (const QString& name : names)
        QVERIFY(ItemExists(dir.path() + u'/' + name)); // nothing renamed
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "TestCliOptions.moc"
