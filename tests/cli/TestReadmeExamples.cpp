#include "util/FileOperations.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// One example of the README: the command as printed and the new names it says it gives.
struct Example
{
    QString command;
    QStringList newNames;
};

QList<Example> ReadmeExamples()
{
    const QString readme =
        QString::fromUtf8(FileReadContent(QStringLiteral(MORVANE_SOURCE_DIR "/README.md")));
    const QString section = readme.section(u"\n## Examples\n"_s, 1).section(u"\n## "_s, 0, 0);
    QList<Example> examples;
    static const QRegularExpression command(u"^    (morvane-cli .*)$"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression gives(u"^gives (.*)\\.$"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression quoted(u"`([^`]*)`"_s);
    for (auto found = command.globalMatch(section); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        Example example{match.captured(1), {}};
        const QRegularExpressionMatch result = gives.match(section, match.capturedEnd());
        if (result.hasMatch())
            for (auto name = quoted.globalMatch(result.captured(1)); name.hasNext();)
                example.newNames.append(name.next().captured(1));
        examples.append(example);
    }
    return examples;
}

} // namespace

class TestReadmeExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runAsWritten_data();
    void runAsWritten();
};

void TestReadmeExamples::runAsWritten_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("newNames");
    const QList<Example> examples = ReadmeExamples();
    QCOMPARE(examples.size(), 5);
    for (const Example& example : examples)
        QTest::newRow(example.command.left(60).toUtf8().constData()) << example.command << example.newNames;
}

void TestReadmeExamples::runAsWritten()
{
    QFETCH(QString, command);
    QFETCH(QStringList, newNames);

    QProcess shell;
    shell.setWorkingDirectory(QStringLiteral(MORVANE_SOURCE_DIR));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PATH"_s, QFileInfo(QStringLiteral(MORVANE_CLI)).absolutePath() + u':'
                                      + environment.value(u"PATH"_s));
    shell.setProcessEnvironment(environment);
    shell.start(u"bash"_s, {u"-c"_s, command});
    QVERIFY(shell.waitForFinished(60000));
    const QByteArray errors = shell.readAllStandardError();
    QVERIFY2(shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0, errors.constData());
    QStringList shown;
    for (const QByteArray& line : shell.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            shown.append(QString::fromUtf8(line.split('\t').value(1)));
    QCOMPARE(shown, newNames);
}

QTEST_GUILESS_MAIN(TestReadmeExamples)
#include "TestReadmeExamples.moc"
