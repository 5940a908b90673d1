#include "rules/ScriptsFolder.h"

#include "util/FileOperations.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestScriptsFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listLoadAndSave();
};

void TestScriptsFolder::listLoadAndSave()
{
    QTemporaryDir user, shipped;
    const QString userFolder = user.path() + u"/Scripts"_s;
    FileWriteContent(shipped.path() + u"/Sample.pas"_s, "\r\nbegin\nend.\r\n");
    FileWriteContent(shipped.path() + u"/notes.txt"_s, "x");
    for (const QString& name : {u"b.pas"_s, u"a.pas"_s, u"A.pas"_s})
        FileWriteContent(shipped.path() + u'/' + name, "");
    ScriptsFolder scripts({userFolder, shipped.path()});
    QCOMPARE(scripts.list(), QStringList({u"A"_s, u"a"_s, u"b"_s, u"Sample"_s}));
    // Trimmed, its line breaks as the file has them.
    QCOMPARE(scripts.load(u"Sam&ple"_s), u"begin\nend."_s);
    QCOMPARE(scripts.lastName(), u"Sample"_s);
    QCOMPARE(scripts.load(u"Missing"_s), QString());

    auto never = [] { return false; };
    auto always = [] { return true; };
    QCOMPARE(scripts.save(u"  & "_s, u"x"_s, never), ScriptsFolder::SaveResult::NoName);
    QCOMPARE(scripts.save(u"a?b"_s, u"x"_s, never), ScriptsFolder::SaveResult::InvalidName);
    QCOMPARE(scripts.save(u" Мой&скрипт "_s, u"begin end."_s, never), ScriptsFolder::SaveResult::Saved);
    QCOMPARE(FileReadContent(userFolder + u"/Мойскрипт.pas"_s), QByteArray("begin end."));
    QCOMPARE(scripts.save(u"Мойскрипт"_s, u"new"_s, never), ScriptsFolder::SaveResult::NotReplaced);
    QCOMPARE(FileReadContent(userFolder + u"/Мойскрипт.pas"_s), QByteArray("begin end."));
    QCOMPARE(scripts.save(u"Мойскрипт"_s, u"new"_s, always), ScriptsFolder::SaveResult::Saved);
    QCOMPARE(FileReadContent(userFolder + u"/Мойскрипт.pas"_s), QByteArray("new"));
    QCOMPARE(scripts.list(), QStringList({u"Мойскрипт"_s, u"A"_s, u"a"_s, u"b"_s, u"Sample"_s}));
}

QTEST_GUILESS_MAIN(TestScriptsFolder)
#include "TestScriptsFolder.moc"
