// Faults of a running script become script errors, never a crash; a runaway script stops when
// its cancel flag is set; compile errors say what is wrong and where.
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "script/ScriptExternal.h"
#include "script/ScriptHostApi.h"
#include "support/ScriptRunner.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <thread>

using namespace Qt::Literals::StringLiterals;

class TestScriptRuntime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runTimeErrors_data();
    void runTimeErrors();
    void tryExceptCatchesRunTimeErrors();
    void resizingAnArrayUnderAReferenceIsHarmless();
    void deepRecursionIsAnError();
    void longOperatorChainsRunOnSmallStacks();
    void cancelStopsTheScript_data();
    void cancelStopsTheScript();
    void globalsStartFreshOnLoad();
    void compileErrors_data();
    void compileErrors();
    void externalRoutines_data();
    void externalRoutines();
};

void TestScriptRuntime::runTimeErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");

    QTest::newRow("integer division by zero")
        << u"var Z: Integer; begin Z := 1 div Z; end."_s << u"Runtime error at line 1: Division by zero"_s;
    QTest::newRow("real division by zero")
        << u"var Z: Double;\nbegin\n  Z := 1 / Z;\nend."_s << u"Runtime error at line 3: Division by zero"_s;
    QTest::newRow("string index past the end")
        << u"var S: string; C: Char; begin S := 'ab'; C := S[3]; end."_s
        << u"Runtime error at line 1: Index out of range (3)"_s;
    QTest::newRow("string index zero") << u"var S: WideString; begin S := 'ab'; S[0] := 'x'; end."_s
                                       << u"Runtime error at line 1: Index out of range (0)"_s;
    QTest::newRow("nil dynamic array") << u"var A: array of Integer; begin A[0] := 1; end."_s
                                       << u"Runtime error at line 1: Index out of range (0)"_s;
    QTest::newRow("static array bounds")
        << u"var A: array[1..3] of Integer; I: Integer; begin I := 4; A[I] := 1; end."_s
        << u"Runtime error at line 1: Index out of range (4)"_s;
    QTest::newRow("bad integer text") << u"var I: Integer; begin I := StrToInt('12a'); end."_s
                                      << u"Runtime error at line 1: '12a' is not a valid integer value"_s;
    QTest::newRow("integer text with a trailing blank")
        << u"var I: Integer; begin I := StrToInt('12 '); end."_s
        << u"Runtime error at line 1: '12 ' is not a valid integer value"_s;
    QTest::newRow("integer text out of range")
        << u"var I: Integer; begin I := StrToInt('3000000000'); end."_s
        << u"Runtime error at line 1: '3000000000' is not a valid integer value"_s;
    QTest::newRow("bad format")
        << u"var S: string; begin S := Format('%d', ['x']); end."_s
        << u"Runtime error at line 1: Format '%d' invalid or incompatible with argument"_s;
    QTest::newRow("raised by the script") << u"begin RaiseException(erCustomError, 'stop here'); end."_s
                                          << u"Runtime error at line 1: stop here"_s;
    QTest::newRow("huge array") << u"var A: array of Integer; begin SetLength(A, 100000000); end."_s
                                << u"Runtime error at line 1: Out of memory: length 100000000 is too large"_s;
    QTest::newRow("huge SetLength")
        << u"var S: string; begin SetLength(S, 5000000000); end."_s
        << u"Runtime error at line 1: Out of memory: length 5000000000 is too large"_s;
}

void TestScriptRuntime::runTimeErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    QString actual;
    runScript(source, &actual);
    QCOMPARE(actual, error);
}

void TestScriptRuntime::tryExceptCatchesRunTimeErrors()
{
    QString error;
    const QString out = runScript(u"var A: array of Integer; Z: Integer;\n"
                                  "begin\n"
                                  "  try A[5] := 1; except Print('range: ' + GetExceptionMessage); end;\n"
                                  "  try Z := Z div Z; except Print('math: ' + GetExceptionMessage); end;\n"
                                  "  Print('went on');\n"
                                  "end."_s,
                                  &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, u"range: Index out of range (5)\nmath: Division by zero\nwent on"_s);
}

void TestScriptRuntime::resizingAnArrayUnderAReferenceIsHarmless()
{
    // The callee frees the array its caller's references point into; they must stay valid.
    QString error;
    const QString out =
        runScript(u"var A: TStringsArray;\n"
                  "function Grow: Integer; begin SetLength(A, 100000); A[0] := 'new'; Result := 1; end;\n"
                  "procedure Put(var S: WideString); begin Grow; S := 'written'; end;\n"
                  "begin\n"
                  "  SetLength(A, 1); A[0] := 'old'; Put(A[0]); Print(A[0]);\n"
                  "  SetLength(A, 1); A[0] := 'old'; Print(A[0] + IntToStr(Grow) + A[0]);\n"
                  "  SetLength(A, 1); A[0] := 'abc'; Print(Copy(A[0], Grow, 2));\n"
                  "end."_s,
                  &error);
    QCOMPARE(error, QString());
    QCOMPARE(out, u"new\nold1new\nab"_s);
}

#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ADDRESS_SANITIZER
#endif
#endif
#ifdef MORVANE_ADDRESS_SANITIZER
constexpr uint kSmallStack = 4096 * 1024; // the sanitizer's frames are several times larger
#else
constexpr uint kSmallStack = 512 * 1024;
#endif

void TestScriptRuntime::longOperatorChainsRunOnSmallStacks()
{
    // The longest chain the compiler takes, run where the stack is small.
    const QString source = u"var I, J: Integer; begin J := 1; I := J"_s + QString(u"+J"_s).repeated(998)
                           + u"; Print(IntToStr(I)); end."_s;
    QString out;
    QString error;
    std::unique_ptr<QThread> small(QThread::create([&] { out = runScript(source, &error); }));
    small->setStackSize(kSmallStack);
    small->start();
    QVERIFY(small->wait());
    QCOMPARE(error, QString());
    QCOMPARE(out, u"999"_s);
}

void TestScriptRuntime::deepRecursionIsAnError()
{
    QString error;
    runScript(u"function F(N: Integer): Integer; begin Result := F(N + 1) + 1; end; begin F(0); end."_s,
              &error);
    QCOMPARE(error, u"Runtime error at line 1: Stack overflow: too deep recursion in 'F'"_s);
    // A thread with a small stack is guarded as well.
    std::unique_ptr<QThread> small(
        QThread::create([&error] { runScript(u"procedure P; begin P; end; begin P; end."_s, &error); }));
    small->setStackSize(kSmallStack);
    small->start();
    QVERIFY(small->wait());
    QVERIFY2(error.contains(u"Stack overflow"_s), qPrintable(error));
}

void TestScriptRuntime::cancelStopsTheScript_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("endless loop")
        << u"var I: Integer; begin while True do try I := I + 1; except end; end."_s;
    QTest::newRow("console program and its children")
        << u"var I: Integer; O: string; begin I := 1; ExecConsoleApp('sh -c ''sleep 120; echo done''', O); I := 2; end."_s;
    QTest::newRow("waited-for program")
        << u"var I: Integer; begin I := 1; ExecuteProgram('sleep 120', True); I := 2; end."_s;
}

void TestScriptRuntime::cancelStopsTheScript()
{
    QFETCH(QString, source);
    QElapsedTimer clock;
    clock.start();
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString&) { return script::declareHostApi(c); });
    QVERIFY(compiler.compile(source));
    script::ScriptExecutor executor;
    script::registerHostApi(executor);
    QVERIFY(executor.load(compiler.program()));
    StopToken stop;
    executor.setStopToken(&stop);
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.Request();
    });
    QVERIFY(!executor.run());
    stopper.join();
    QCOMPARE(executor.lastError(), u"The script was stopped"_s);
    QVERIFY(executor.variable(u"i"_s)->i() > 0);
    QVERIFY(executor.variable(u"i"_s)->i() != 2);
    // A hang detector, not a speed goal: the programs would run for minutes.
    QVERIFY(clock.elapsed() < 60000);
}

void TestScriptRuntime::globalsStartFreshOnLoad()
{
    script::ScriptCompiler compiler;
    QVERIFY(compiler.compile(u"var N: Integer; S: TStringsArray; begin N := N + 1; SetLength(S, N); end."_s));
    script::ScriptExecutor executor;
    QVERIFY(executor.load(compiler.program()));
    QVERIFY(executor.run());
    QVERIFY(executor.run());
    QCOMPARE(executor.variable(u"N"_s)->i(), 2);
    QVERIFY(executor.load(compiler.program()));
    QVERIFY(executor.run());
    QCOMPARE(executor.variable(u"N"_s)->i(), 1);
    QCOMPARE(executor.variable(u"S"_s)->arr()->size(), size_t(1));
}

void TestScriptRuntime::compileErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");

    QTest::newRow("unterminated string")
        << u"begin Print('abc); end."_s << u"[Error] Main(1:13): Unterminated string"_s;
    QTest::newRow("unterminated comment")
        << u"begin { never closed\nend."_s << u"[Error] Main(1:7): Unterminated comment: '}' expected"_s;
    QTest::newRow("stray character") << u"begin Print('a') ? end."_s
                                     << u"[Error] Main(1:18): Unexpected character '?'"_s;
    QTest::newRow("missing then") << u"var I: Integer; begin if I = 1 Print('a'); end."_s
                                  << u"[Error] Main(1:32): 'then' expected but 'Print' found"_s;
    QTest::newRow("condition not Boolean")
        << u"var I: Integer; begin if I then Print('a'); end."_s
        << u"[Error] Main(1:28): Incompatible types: Boolean expected but Integer found in the condition"_s;
    QTest::newRow("assignment to a constant")
        << u"const C = 1; begin C := 2; end."_s
        << u"[Error] Main(1:20): Variable expected: this expression cannot be assigned to"_s;
    QTest::newRow("var parameter needs a variable")
        << u"procedure P(var X: Integer); begin end; begin P(1 + 2); end."_s
        << u"[Error] Main(1:47): Parameter 'X' of 'P' is a var parameter: it needs a variable of type Integer"_s;
    QTest::newRow("break outside a loop")
        << u"begin Break; end."_s << u"[Error] Main(1:7): 'Break' outside of a loop"_s;
    QTest::newRow("duplicate identifier")
        << u"var A: Integer; A: string; begin end."_s << u"[Error] Main(1:17): Duplicate identifier 'A'"_s;
    QTest::newRow("lone CR ends a comment and a line")
        << u"begin // note\r  Print('a');\r\n  x;\n  y;\rend."_s
        << u"[Error] Main(3:3): Unknown identifier 'x'"_s;
    QTest::newRow("constant out of a small integer's range")
        << u"var B: Byte; W: Cardinal; begin B := 255; W := 0; B := 255 + 1; end."_s
        << u"[Error] Main(1:63): Constant expression violates subrange bounds: 256 is not in 0..255"_s;
    QTest::newRow("negative constant for an unsigned parameter")
        << u"procedure P(W: Word); begin end; begin P(-1); end."_s
        << u"[Error] Main(1:45): Constant expression violates subrange bounds: -1 is not in 0..65535"_s;
    QTest::newRow("Exit with a value")
        << u"function F: Integer; begin Exit(1); end; begin end."_s
        << u"[Error] Main(1:33): 'Exit' takes no value: set Result, then call Exit"_s;
    QTest::newRow("unknown type") << u"var A: TFoo; begin end."_s
                                  << u"[Error] Main(1:8): Unknown type 'TFoo'"_s;
    QTest::newRow("forward without body") << u"procedure P; forward; begin end."_s
                                          << u"[Error] Main(1:11): Unsatisfied forward declaration 'P'"_s;
    QTest::newRow("missing final period")
        << u"begin end"_s
        << u"[Error] Main(1:10): '.' expected after the final 'end' but end of file found"_s;
    QTest::newRow("constant folding divides by zero")
        << u"const C = 1 div 0; begin end."_s << u"[Error] Main(1:17): Division by zero"_s;
    QTest::newRow("operator on mismatched types")
        << u"var S: string; begin S := S - 1; end."_s
        << u"[Error] Main(1:29): Operator '-' cannot join AnsiString and Integer"_s;
    QTest::newRow("empty set for a number")
        << u"var I: Integer = []; begin end."_s
        << u"[Error] Main(1:20): Incompatible types: Integer expected but empty set found"_s;
    QTest::newRow("nesting too deep")
        << u"begin Print("_s + QString(500, u'(') + u"'x'"_s + QString(500, u')') + u"); end."_s
        << u"[Error] Main(1:112): Program is nested too deeply"_s;
    QTest::newRow("operator chain too long")
        << u"var I, J: Integer; begin I := J"_s + QString(u"*J"_s).repeated(100000) + u"; end."_s
        << u"[Error] Main(1:2030): Program is nested too deeply"_s;
    QTest::newRow("operator chain through calls")
        << u"function F(X: Integer): Integer; begin Result := X; end; var I, J: Integer;\nbegin I := F(Abs(J"_s
               + QString(u"*J"_s).repeated(700) + u"))"_s + QString(u"*J"_s).repeated(500) + u"; end."_s
        << u"[Error] Main(2:2015): Program is nested too deeply"_s;
    QTest::newRow("comparison chain too long")
        << u"var B: Boolean; begin B := B"_s + QString(u"=B"_s).repeated(100000) + u"; end."_s
        << u"[Error] Main(1:2027): Program is nested too deeply"_s;
}

void TestScriptRuntime::compileErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    QString actual;
    runScript(source, &actual);
    QCOMPARE(actual, error);
}

void TestScriptRuntime::externalRoutines_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("integer and string arguments")
        << u"function strlen(const S: string): Cardinal; external 'strlen@libc.so.6 cdecl';\n"
           "function labs(X: Int64): Int64; external 'labs@libc.so.6';\n"
           "begin Print(IntToStr(strlen('hello')) + ' ' + IntToStr(labs(-42))); end."_s
        << u"5 42"_s;
    QTest::newRow("a real result")
        << u"function cbrt(X: Double): Double; external 'cbrt@libm.so.6 stdcall';\nbegin Print(FloatToStr(cbrt(27))); end."_s
        << u"3"_s;
    QTest::newRow("a string result")
        << u"function getenv(const Name: string): string; external 'getenv@libc.so.6';\nbegin Print(getenv('MORVANE_TEST_VALUE')); end."_s
        << u"from the environment"_s;
    QTest::newRow("PChar in and out")
        << u"function getenv(Name: PChar): PChar; external 'getenv@libc.so.6 cdecl';\n"
           "var P: PChar; begin P := 'MORVANE_TEST_VALUE'; Print(getenv(P)); end."_s
        << u"from the environment"_s;
    QTest::newRow("missing library")
        << u"function f: Integer; external 'f@libnothing-here.so';\nbegin end."_s
        << u"[Error] Main(1:31): Cannot load library 'libnothing-here.so': libnothing-here.so: cannot open shared object file: No such file or directory"_s;
    QTest::newRow("missing routine")
        << u"function nothing_here_x: Integer; external 'nothing_here_x@libc.so.6';\nbegin end."_s
        << u"[Error] Main(1:44): Routine 'nothing_here_x' not found in library 'libc.so.6'"_s;
    QTest::newRow("a delayed library fails at the call")
        << u"function f: Integer; external 'f@libnothing-here.so delayload';\nbegin Print('compiled'); f; end."_s
        << u"compiled|Runtime error at line 2: Cannot load library 'libnothing-here.so': libnothing-here.so: cannot open shared object file: No such file or directory"_s;
    QTest::newRow("bad clause") << u"function f: Integer; external 'f';\nbegin end."_s
                                << u"[Error] Main(1:31): External clause must read 'name@library', not 'f'"_s;
}

void TestScriptRuntime::externalRoutines()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    qputenv("MORVANE_TEST_VALUE", "from the environment");
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString&) {
        return c.addDeclaration(u"procedure Print(const S: WideString);"_s);
    });
    compiler.setExternalHook(&script::externalRoutine);
    if (!compiler.compile(source)) {
        QCOMPARE(compiler.messages().front().oneLine(), expected);
        return;
    }
    QStringList out;
    script::ScriptExecutor executor;
    executor.registerRoutine(u"Print"_s, [&out](script::NativeCall& c) { out << c.w(0); });
    QVERIFY(executor.load(compiler.program()));
    if (!executor.run())
        out << executor.lastError();
    QCOMPARE(out.join(u'|'), expected);
}

QTEST_GUILESS_MAIN(TestScriptRuntime)
#include "TestScriptRuntime.moc"
