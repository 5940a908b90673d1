#include "rules/TRulePascalScript.h"

#include "script/ScriptHostApi.h"
#include "support/RuleConfigChecks.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/StopToken.h"

#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList RunPass(TRule& rule, QStringList names)
{
    rule.Prepare();
    for (QString& name : names)
        rule.Apply(name, QString());
    return names;
}

QString PrepareError(const QString& source)
{
    TRulePascalScript rule;
    rule.Source = source;
    try {
        rule.Prepare();
    } catch (const MorvaneError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestRulePascalScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void apply_data();
    void apply();
    void globalsLiveOnePass();
    void runTimeErrorKeepsTheNameSoFar();
    void statement();
    void compileErrors_data();
    void compileErrors();
    void configRoundTrip();
    void showMessageOncePerFile();
    void seesTheFilePath();
    void endlessScriptStopsOnCancel();
};

void TestRulePascalScript::defaults()
{
    TRulePascalScript rule;
    QCOMPARE(rule.Name, u"PascalScript"_s);
    QCOMPARE(rule.Source, u"begin\r\n  // Введите свой код сюда\r\nend."_s);
    QVERIFY(rule.Prepare());
    QString name = u"a.txt"_s;
    rule.Apply(name, QString());
    QCOMPARE(name, u"a.txt"_s);
}

void TestRulePascalScript::apply_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper case") << u"begin FileName := WideUpperCase(FileName); end."_s << u"a.txt"_s
                                << u"A.TXT"_s;
    QTest::newRow("no assignment keeps the name")
        << u"var I: Integer; begin I := 1; end."_s << u"b.doc"_s << u"b.doc"_s;
    QTest::newRow("program header and routine")
        << u"program Swap; function Ext(const S: WideString): WideString; begin Result := "
           u"WideExtractFileExt(S); end;\n"
           "begin FileName := WideExtractBaseName(FileName) + '_x' + Ext(FileName); end."_s
        << u"photo.jpg"_s << u"photo_x.jpg"_s;
    QTest::newRow("non-Latin text survives")
        << u"begin FileName := 'Фото ' + FileName; end."_s << u"лето.jpg"_s << u"Фото лето.jpg"_s;
    QTest::newRow("split pieces")
        << u"var A: TStringsArray; begin A := WideSplitString(FileName, '-'); FileName := A[2] + A[1] + A[0]; end."_s
        << u"a-b-c"_s << u"cba"_s;
    QTest::newRow("host variable restated with its own type")
        << u"var FileName: WideString; begin FileName := WideUpperCase(FileName); end."_s << u"a.txt"_s
        << u"A.TXT"_s;
}

void TestRulePascalScript::apply()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TRulePascalScript rule;
    rule.Source = source;
    QVERIFY(rule.Prepare());
    rule.Apply(name, u"/tmp/"_s + name);
    QCOMPARE(name, expected);
}

void TestRulePascalScript::globalsLiveOnePass()
{
    TRulePascalScript rule;
    rule.Source = u"var I: Integer; begin I := I + 1; FileName := IntToStr(I) + '-' + FileName; end."_s;
    const QStringList names = {u"a"_s, u"b"_s, u"c"_s};
    QCOMPARE(RunPass(rule, names), QStringList({u"1-a"_s, u"2-b"_s, u"3-c"_s}));
    QCOMPARE(RunPass(rule, names), QStringList({u"1-a"_s, u"2-b"_s, u"3-c"_s}));
}

void TestRulePascalScript::runTimeErrorKeepsTheNameSoFar()
{
    TRulePascalScript rule;
    rule.Source =
        u"var Z: Integer; begin FileName := 'x' + FileName; Z := 10 div Z; FileName := 'never'; end."_s;
    QCOMPARE(RunPass(rule, {u"a"_s, u"b"_s}), QStringList({u"xa"_s, u"xb"_s}));
    rule.Source = u"begin FileName := FileReadLine('/nonexistent/file', 1); end."_s;
    QCOMPARE(RunPass(rule, {u"a"_s}), QStringList({u"a"_s}));
}

void TestRulePascalScript::statement()
{
    TRulePascalScript rule;
    rule.Source = u"begin\r\n  x;\r\nend."_s;
    QCOMPARE(rule.GetStatement(), u"begin x; end."_s);
    rule.Source = u"begin\n\n  a    :=   1;\nend."_s;
    QCOMPARE(rule.GetStatement(), u"begin a := 1;end."_s);
}

void TestRulePascalScript::compileErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unknown identifier")
        << u"begin\r\n  x;\r\nend."_s << u"Pascal Script: [Error] Main(2:3): Unknown identifier 'x'"_s;
    QTest::newRow("missing semicolon")
        << u"begin FileName := 'a' FileName := 'b'; end."_s
        << u"Pascal Script: [Error] Main(1:23): ';' expected but 'FileName' found"_s;
    QTest::newRow("type mismatch")
        << u"var I: Integer; begin I := FileName; end."_s
        << u"Pascal Script: [Error] Main(1:36): Incompatible types: Integer expected but WideString found"_s;
    QTest::newRow("no final end")
        << u"begin FileName := 'a';"_s
        << u"Pascal Script: [Error] Main(1:23): 'end' expected but end of file found"_s;
    QTest::newRow("wrong argument count")
        << u"begin FileName := WideCopy(FileName, 1); end."_s
        << u"Pascal Script: [Error] Main(1:19): Invalid number of parameters for 'WideCopy': 3 expected, 2 given"_s;
    QTest::newRow("undeclared routine")
        << u"begin UnloadDll('x'); end."_s
        << u"Pascal Script: [Error] Main(1:7): Unknown identifier 'UnloadDll'"_s;
    QTest::newRow("host variable redeclared as Integer")
        << u"var FileName: Integer; begin FileName := FileName + 1; end."_s
        << u"Pascal Script: [Error] Main(1:5): Duplicate identifier 'FileName': the host already declares it as WideString"_s;
    QTest::newRow("host variable redeclared as string")
        << u"var\n  I: Integer;\n  FilePath: string; begin end."_s
        << u"Pascal Script: [Error] Main(3:3): Duplicate identifier 'FilePath': the host already declares it as WideString"_s;
    QTest::newRow("host variable redeclared as a routine")
        << u"function FileName: string; begin Result := 'x'; end; begin end."_s
        << u"Pascal Script: [Error] Main(1:10): Duplicate identifier 'FileName': the host already declares it as WideString"_s;
    QTest::newRow("unknown unit") << u"uses Foo; begin end."_s
                                  << u"Pascal Script: [Error] Main(1:6): Unit 'Foo' not found"_s;
}

void TestRulePascalScript::compileErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(PrepareError(source), expected);
}

void TestRulePascalScript::configRoundTrip()
{
    TRulePascalScript rule;
    rule.Source = u"begin\r\n  FileName := 'a;b:c%' + FileName; // ёж\r\nend."_s;
    QVERIFY(ConfigRoundTripHolds(rule));
    TRulePascalScript other;
    QVERIFY(other.SetConfig(rule.GetConfig()));
    QCOMPARE(other.Source, rule.Source);
    QVERIFY(other.SetConfig(u"JUNK"_s));
    QCOMPARE(other.Source, QString());
}

void TestRulePascalScript::showMessageOncePerFile()
{
    QStringList shown;
    script::provideHostRoutine(u"WideShowMessage"_s, [&shown](script::NativeCall& c) { shown << c.w(0); });
    TRulePascalScript rule;
    rule.Source = u"begin WideShowMessage('Файл ' + FileName); end."_s;
    RunPass(rule, {u"a"_s, u"b"_s});
    script::provideHostRoutine(u"WideShowMessage"_s, {});
    QCOMPARE(shown, QStringList({u"Файл a"_s, u"Файл b"_s}));
}

void TestRulePascalScript::seesTheFilePath()
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/notes.txt"_s;
    FileWriteContent(path, "first\r\nsecond\n");
    TRulePascalScript rule;
    rule.Source = u"begin FileName := FileReadLine(FilePath, 2) + WideExtractFileExt(FilePath); end."_s;
    QVERIFY(rule.Prepare());
    QString name = u"notes.txt"_s;
    rule.Apply(name, path);
    QCOMPARE(name, u"second.txt"_s);
    name = u"x"_s;
    rule.Apply(name, QString());
    QCOMPARE(name, u"x"_s); // the analyzer's empty path: reading fails, the name stays
}

void TestRulePascalScript::endlessScriptStopsOnCancel()
{
    TRulePascalScript rule;
    rule.Source = u"begin FileName := 'stuck'; while True do ; end."_s;
    QVERIFY(rule.Prepare());
    StopToken stop;
    rule.watchStop(&stop);
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.Request();
    });
    QString name = u"a"_s;
    rule.Apply(name, QString());
    stopper.join();
    QCOMPARE(name, u"stuck"_s);
    stop.Clear(); // the token's owner starts the next pass unstopped
    rule.Source = u"begin FileName := FileName + '!'; end."_s;
    QVERIFY(rule.Prepare());
    rule.Apply(name, QString());
    QCOMPARE(name, u"stuck!"_s);
}

QTEST_GUILESS_MAIN(TestRulePascalScript)
#include "TestRulePascalScript.moc"
