#include "support/CliProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

/// morvane-cli speaks the language of its environment: Russian for a Russian one, English
/// for every other; what it prints for programs stays the same in both.
class TestCliLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messagesFollowTheEnvironment_data();
    void messagesFollowTheEnvironment();
};

void TestCliLanguage::messagesFollowTheEnvironment_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("told");
    QTest::newRow("Russian") << u"ru_RU.UTF-8"_s << "Строка 2: номер 1 уже был в строке 1"_ba;
    QTest::newRow("English") << u"en_US.UTF-8"_s << "Line 2: number 1 was already on line 1"_ba;
    QTest::newRow("any other language is English")
        << u"de_DE.UTF-8"_s << "Line 2: number 1 was already on line 1"_ba;
}

void TestCliLanguage::messagesFollowTheEnvironment()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, told);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"a"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The editor gives the one file two lines, which the edited names refuse.
    QFile editor(dir.filePath(u"editor.sh"_s));
    QVERIFY(editor.open(QIODevice::WriteOnly));
    editor.write("#!/bin/sh\nprintf '1\\tx\\n1\\ty\\n' > \"$1\"\n");
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"LANGUAGE"_s, u"LC_MESSAGES"_s, u"LANG"_s, u"VISUAL"_s})
        environment.remove(name);
    environment.insert(u"LC_ALL"_s, locale);
    environment.insert(u"EDITOR"_s, editor.fileName());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVANE_CLI), {u"--edit"_s, u"--rename"_s, file.fileName()});
    process.closeWriteChannel();
    const CliRun run = FinishedRun(process);
    QVERIFY2(run.err.contains(told), run.err.constData());
    QCOMPARE(run.status, 1);
    QVERIFY(QFile::exists(file.fileName()));
}

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "TestCliLanguage.moc"
