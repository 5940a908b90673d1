#include "support/CliProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// morvane-cli run with the locale as the only language setting of its environment.
CliRun RunInLocale(const QString& locale, const QStringList& arguments,
                   const QProcessEnvironment& extra = QProcessEnvironment())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"LANGUAGE"_s, u"LC_MESSAGES"_s, u"LANG"_s, u"VISUAL"_s})
        environment.remove(name);
    environment.insert(u"LC_ALL"_s, locale);
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_CLI), arguments);
    process.closeWriteChannel();
    return FinishedRun(process);
}

/// The option column of --help: "-0, --null", "--mask MASK", ... in order.
QStringList OptionsListed(const QByteArray& help)
{
    static const QRegularExpression option(u"^  (-.{0,25})"_s, QRegularExpression::MultilineOption);
    QStringList options;
    for (auto found = option.globalMatch(QString::fromUtf8(help)); found.hasNext();)
        options.append(found.next().captured(1).trimmed());
    return options;
}

} // namespace

/// morvane-cli speaks the language of its environment: Russian for a Russian one, English
/// for every other; what it prints for programs stays the same in both.
class TestCliLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messagesFollowTheEnvironment_data();
    void messagesFollowTheEnvironment();
    void helpListsTheSameOptionsInBothLanguages();
    void machineReadableOutputNeverChanges_data();
    void machineReadableOutputNeverChanges();
};

void TestCliLanguage::messagesFollowTheEnvironment_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("engineText"); // the engine's, written in Russian
    QTest::addColumn<QByteArray>("ownText");    // the tool's own, written in English
    QTest::newRow("Russian") << u"ru_RU.UTF-8"_s << "Строка 2: номер 1 уже был в строке 1"_ba
                             << "morvane-cli: неизвестный ключ --bogus\n"
                                "morvane-cli: Справка: morvane-cli --help.\n"_ba;
    QTest::newRow("English")
        << u"en_US.UTF-8"_s << "Line 2: number 1 was already on line 1"_ba
        << "morvane-cli: unknown option --bogus\nmorvane-cli: Try morvane-cli --help.\n"_ba;
    QTest::newRow("any other language is English")
        << u"de_DE.UTF-8"_s << "Line 2: number 1 was already on line 1"_ba
        << "morvane-cli: unknown option --bogus\nmorvane-cli: Try morvane-cli --help.\n"_ba;
}

void TestCliLanguage::messagesFollowTheEnvironment()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, engineText);
    QFETCH(QByteArray, ownText);
    QTemporaryDir dir;
    MakeFile(dir.filePath(u"a"_s));
    // The editor gives the one file two lines, which the edited names refuse.
    QProcessEnvironment withEditor;
    withEditor.insert(u"EDITOR"_s, WriteEditor(dir, "printf '1\\tx\\n1\\ty\\n' > \"$1\""));

    const CliRun edited = RunInLocale(locale, {u"--edit"_s, u"--rename"_s, dir.filePath(u"a"_s)}, withEditor);
    QVERIFY2(edited.err.contains(engineText), edited.err.constData());
    QCOMPARE(edited.status, 1);
    QVERIFY(QFile::exists(dir.filePath(u"a"_s)));

    const CliRun misused = RunInLocale(locale, {u"--bogus"_s});
    QCOMPARE(misused.err, ownText);
    QCOMPARE(misused.status, 2);
}

// One table of options makes both texts: only their words may differ.
void TestCliLanguage::helpListsTheSameOptionsInBothLanguages()
{
    const CliRun russian = RunInLocale(u"ru_RU.UTF-8"_s, {u"--help"_s});
    const CliRun english = RunInLocale(u"en_US.UTF-8"_s, {u"--help"_s});
    QCOMPARE(russian.status, 0);
    QCOMPARE(english.status, 0);
    QVERIFY2(russian.out.startsWith("Использование: morvane-cli"), russian.out.left(80).constData());
    QVERIFY2(russian.out.contains("Файл настроек: "), "the settings at the end are in Russian");
    QVERIFY(english.out.startsWith("Usage: morvane-cli"));
    const QStringList options = OptionsListed(english.out);
    QVERIFY(options.contains(u"-0, --null"_s));
    QVERIFY(options.contains(u"--mask MASK"_s));
    QCOMPARE(OptionsListed(russian.out), options);
}

void TestCliLanguage::machineReadableOutputNeverChanges_data()
{
    QTest::addColumn<QStringList>("format");
    QTest::newRow("lines") << QStringList();
    QTest::newRow("JSON") << QStringList{u"--json"_s};
    QTest::newRow("NUL-separated") << QStringList{u"-0"_s};
}

void TestCliLanguage::machineReadableOutputNeverChanges()
{
    QFETCH(QStringList, format);
    QTemporaryDir dir;
    for (const QString& name : {u"a1.txt"_s, u"a2.txt"_s, u"b.txt"_s, u"c.txt"_s})
        MakeFile(dir.filePath(name));
    // a1 and a2 both become "a", b would take the place of c, and c keeps its name.
    const QStringList arguments = format
                                  + QStringList{u"--with"_s, u"RegEx:Expression=^(a)\\d$,Replace=$1"_s,
                                                u"--with"_s, u"Replace:TextWhat=b,TextWith=c"_s, dir.path()};
    const CliRun english = RunInLocale(u"en_US.UTF-8"_s, arguments);
    QCOMPARE(english.status, 3);
    for (const char* state : {"duplicate", "target-exists", "valid"})
        QVERIFY2(english.out.contains(state), english.out.constData());
    const CliRun russian = RunInLocale(u"ru_RU.UTF-8"_s, arguments);
    QCOMPARE(russian.status, english.status);
    QCOMPARE(russian.out, english.out);
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "TestCliLanguage.moc"
