#include "rules/RuleRegistry.h"
#include "support/CliProcess.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Generated(const QString& name)
{
    return QString::fromUtf8(FileReadContent(QStringLiteral(MORVANE_BINARY_DIR "/doc/") + name));
}

QString Help() { return QString::fromUtf8(RunCli({u"--help"_s}).out); }

} // namespace

class TestCliDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpNamesEveryRuleType();
    void everyOptionTheHelpListsIsKnown();
    void everyOptionIsInTheManualAndCompletions_data();
    void everyOptionIsInTheManualAndCompletions();
    void manualPageRendersCleanly();
};

void TestCliDocs::helpNamesEveryRuleType()
{
    QStringList types;
    for (const auto& rule : RuleRegistry())
        types.append(rule->Name);
    const QString listed = Help().section(u"Rule types: "_s, 1).section(u".\n"_s, 0, 0).simplified();
    QCOMPARE(listed, types.join(u", "_s));
}

// The help text and the parser's table of options are kept by hand: an option the text
// lists must be one the parser reads, with or without its value as the text says. Given
// before --help, a known option leaves the help to be printed; an unknown one is refused.
void TestCliDocs::everyOptionTheHelpListsIsKnown()
{
    static const QRegularExpression option(u"^  (?:(-[a-z0-9]), )?(--[a-z-]+)( \\S)?"_s,
                                           QRegularExpression::MultilineOption);
    int options = 0;
    for (auto found = option.globalMatch(Help()); found.hasNext(); ++options) {
        const QRegularExpressionMatch match = found.next();
        const QStringList value = match.hasCaptured(3) ? QStringList{u"x"_s} : QStringList();
        for (const QString& form : {match.captured(1), match.captured(2)}) {
            if (form.isEmpty())
                continue;
            const CliRun run = RunCli(QStringList{form} + value + QStringList{u"--help"_s});
            QVERIFY2(run.status == 0, qPrintable(form + u": "_s + QString::fromUtf8(run.err)));
        }
    }
    QVERIFY(options > 20);
    QCOMPARE(RunCli({u"--no-such-option"_s, u"--help"_s}).status, 2);
}

void TestCliDocs::everyOptionIsInTheManualAndCompletions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("optionForm"); // %1 is the option with its dashes
    QTest::addColumn<bool>("roff");          // every "-" written "\-"
    QTest::newRow("manual") << u"morvane-cli.1"_s << u"\n.B %1"_s << true;
    QTest::newRow("bash") << u"completions/morvane-cli"_s << u" %1 "_s << false;
    QTest::newRow("zsh") << u"completions/_morvane-cli"_s << u"%1["_s << false;
    QTest::newRow("fish") << u"completions/morvane-cli.fish"_s << u" -l %1 "_s << false;
}

void TestCliDocs::everyOptionIsInTheManualAndCompletions()
{
    QFETCH(QString, file);
    QFETCH(QString, optionForm);
    QFETCH(bool, roff);

    // Quotes out of the way: a completion lists options inside them.
    const QString text = Generated(file).replace(u'"', u' ');
    static const QRegularExpression option(u"^  (-[a-z0-9], )?(--[a-z-]+)"_s,
                                           QRegularExpression::MultilineOption);
    int options = 0;
    for (auto found = option.globalMatch(Help()); found.hasNext(); ++options) {
        const QRegularExpressionMatch match = found.next();
        QString name = match.captured(2);
        if (file.endsWith(u".fish"_s))
            name = name.sliced(2);
        // The manual names the one-letter form in front.
        if (roff)
            name = QString(match.captured(1) + name).replace(u"-"_s, u"\\-"_s);
        QVERIFY2(text.contains(optionForm.arg(name)), qPrintable(optionForm.arg(name)));
        const QString letter = match.captured(1).chopped(2);
        if (!letter.isEmpty() && !roff)
            QVERIFY2(text.contains(file.endsWith(u".fish"_s) ? u"-s "_s + letter.sliced(1) : letter),
                     qPrintable(letter));
    }
    QVERIFY(options > 20);
    for (const auto& rule : RuleRegistry())
        QVERIFY2(text.contains(rule->Name), qPrintable(rule->Name));
}

void TestCliDocs::manualPageRendersCleanly()
{
    const QString groff = QStandardPaths::findExecutable(u"groff"_s);
    if (groff.isEmpty())
        QSKIP("groff is not installed");
    for (const QString& page :
         {u"morvane-cli.1"_s, u"morvane.1"_s, u"ru/morvane-cli.1"_s, u"ru/morvane.1"_s}) {
        QProcess render;
        // -k: the Russian pages are UTF-8, as their first line says.
        render.start(groff, {u"-k"_s, u"-man"_s, u"-Tutf8"_s, u"-ww"_s, u"-z"_s,
                             QStringLiteral(MORVANE_BINARY_DIR "/doc/") + page});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        QCOMPARE(render.readAllStandardError(), QByteArray());
    }
}

QTEST_GUILESS_MAIN(TestCliDocs)
#include "TestCliDocs.moc"
