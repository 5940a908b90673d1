// The program's routines as scripts see them: one or more rows per routine, each a script
// that leaves its result in FileName. FilePath holds a fresh folder; "%D" in a script stands
// for it.
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "script/ScriptHostApi.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of FileName after the script, or "ERROR: " and the run-time error.
QString runHostScript(const QString& body, const QString& folder)
{
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString& unit) {
        return unit == u"SYSTEM"_s && script::declareHostApi(c);
    });
    QString source = body;
    source.replace(u"%D"_s, folder);
    if (!compiler.compile(source))
        return u"COMPILE: "_s + compiler.messages().front().oneLine();
    script::ScriptExecutor executor;
    script::registerHostApi(executor);
    if (!executor.load(compiler.program()))
        return u"LOAD: "_s + executor.lastError();
    executor.setWideString(u"FilePath"_s, folder);
    if (!executor.run())
        return u"ERROR: "_s + executor.lastError();
    return executor.wideString(u"FileName"_s);
}

} // namespace

class TestScriptHostApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routines_data();
    void routines();
    void everyRoutineIsDeclaredAndBound();
    void clockRoutines();
};

void TestScriptHostApi::routines_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const QString& body, const QString& expected) {
        QTest::newRow(name) << body << expected;
    };
    // Wide strings
    row("WideLength", u"begin FileName := IntToStr(WideLength('ёжик')); end."_s, u"4"_s);
    row("WideArrayLength and WideArraySetLength",
        u"var A: TStringsArray; begin WideArraySetLength(A, 3); A[2] := 'z'; FileName := "
        u"IntToStr(WideArrayLength(A)) + A[0] + A[2]; "
        "WideArraySetLength(A, 1); FileName := FileName + IntToStr(WideArrayLength(A)); end."_s,
        u"3z1"_s);
    row("WideSetLength truncates and extends",
        u"var S: WideString; begin S := 'abcdef'; WideSetLength(S, 2); FileName := S; WideSetLength(S, 4); FileName := FileName + IntToStr(Length(S)); end."_s,
        u"ab4"_s);
    row("WideInsert at the edges",
        u"var S: WideString; begin S := 'abc'; WideInsert('X', S, 2); WideInsert('<', S, -5); WideInsert('>', S, 99); WideInsert('', S, 1); FileName := S; end."_s,
        u"<aXbc>"_s);
    row("WideDelete within and past the end",
        u"var S, T: WideString; begin S := 'abcdef'; WideDelete(S, 2, 2); T := 'abcdef'; WideDelete(T, 4, 100); WideDelete(T, 0, 1); WideDelete(T, 9, 1); WideDelete(T, 1, 0); FileName := S + '|' + T; end."_s,
        u"adef|abc"_s);
    row("WideCopy clamps",
        u"begin FileName := WideCopy('abcdef', 0, 2) + '|' + WideCopy('abcdef', 5, 9) + '|' + WideCopy('abcdef', 2, -1) + '|'; end."_s,
        u"ab|ef||"_s);
    row("WidePos",
        u"begin FileName := IntToStr(WidePos('ж', 'ёжик')) + IntToStr(WidePos('', 'a')) + IntToStr(WidePos('q', 'a')); end."_s,
        u"200"_s);
    row("WidePosEx offsets",
        u"begin FileName := IntToStr(WidePosEx('a', 'abca', 3)) + ' ' + IntToStr(WidePosEx('a', 'abca', 5)) + ' ' + IntToStr(WidePosEx('a', 'abca', 1)) + ' ' + IntToStr(WidePosEx('', 'abca', 1)); end."_s,
        u"4 0 1 0"_s);
    // An offset below 1 finds nothing instead of ending the script with a half-made name.
    row("WidePosEx offset below 1",
        u"var I: Integer; begin FileName := IntToStr(WidePosEx('a', 'abca', I)) + '-'; end."_s, u"0-"_s);
    row("WideGetChar", u"begin FileName := WideGetChar('ёжик', 2); end."_s, u"ж"_s);
    row("WideGetChar outside the string is an error", u"begin FileName := WideGetChar('ab', 3); end."_s,
        u"ERROR"_s);
    row("WideToAnsi and AnsiToWide",
        u"var S: string; begin S := WideToAnsi('ёж'); FileName := IntToStr(Length(S)) + AnsiToWide(S); end."_s,
        u"4ёж"_s);
    row("UTF8Encode and UTF8Decode",
        u"var S: string; begin S := UTF8Encode('€'); FileName := IntToStr(Length(S)) + UTF8Decode(S) + '[' + UTF8Decode(#$C3#$28) + ']'; end."_s,
        u"3€[]"_s);
    row("UTF8Decode refuses four-byte sequences",
        u"begin FileName := '[' + UTF8Decode(#$F0#$9F#$98#$80) + ']'; end."_s, u"[]"_s);
    row("WideUpperCase and WideLowerCase",
        u"begin FileName := WideUpperCase('ёж-x') + WideLowerCase('ЁЖ-X'); end."_s, u"ЁЖ-Xёж-x"_s);
    row("WideCompareStr and WideCompareText",
        u"begin FileName := IntToStr(WideCompareStr('a', 'b')) + IntToStr(WideCompareStr('b', 'a')) + IntToStr(WideCompareStr('a', 'a')) + IntToStr(WideCompareText('ABC', 'abc')); end."_s,
        u"-1100"_s);
    row("WideSameText",
        u"begin if WideSameText('Ёж', 'ёЖ') and not WideSameText('a', 'b') then FileName := 'same'; end."_s,
        u"same"_s);
    row("WideTextPos ignores case", u"begin FileName := IntToStr(WideTextPos('ЖИ', 'ёжик')); end."_s, u"2"_s);
    row("WideSplitString keeps empty pieces",
        u"var A: TStringsArray; begin A := WideSplitString('a,,b', ','); FileName := IntToStr(Length(A)) + "
        u"A[0] + '|' + A[1] + '|' + A[2]; "
        "A := WideSplitString('', ','); FileName := FileName + IntToStr(Length(A)) + '[' + A[0] + ']'; end."_s,
        u"3a||b1[]"_s);
    // Character classes, one letter per routine and character
    row("character classes",
        u"function B(X: Boolean): string; begin if X then Result := '1' else Result := '0'; end;\n"
        "begin FileName := B(IsWideCharUpper('Ж')) + B(IsWideCharUpper('ж')) + B(IsWideCharLower('ж')) + "
        "B(IsWideCharDigit('7')) + B(IsWideCharDigit('x'))"
        " + B(IsWideCharSpace(' ')) + B(IsWideCharSpace('a')) + B(IsWideCharPunct('!')) + "
        "B(IsWideCharPunct('a')) + B(IsWideCharCntrl(#7))"
        " + B(IsWideCharCntrl('a')) + B(IsWideCharBlank(#9)) + B(IsWideCharBlank('a')) + "
        "B(IsWideCharXDigit('F')) + B(IsWideCharXDigit('g'))"
        " + B(IsWideCharAlpha('ё')) + B(IsWideCharAlpha('1')) + B(IsWideCharAlphaNumeric('1')) + B(IsWideCharAlphaNumeric('-')); end."_s,
        u"1011010101010101010"_s);
    // File system
    row("WideFileSize, WideFileExists and WideDirectoryExists",
        u"begin FileWriteContent('%D/a.txt', '12345'); FileName := IntToStr(WideFileSize('%D/a.txt')) + "
        u"IntToStr(WideFileSize('%D/none'));"
        " if WideFileExists('%D/a.txt') and not WideFileExists('%D') and WideDirectoryExists('%D') and not WideDirectoryExists('%D/a.txt') then FileName := FileName + ' ok'; end."_s,
        u"5-1 ok"_s);
    row("WideForceDirectories and WideCreateDir",
        u"begin if WideForceDirectories('%D/x/y/z') and WideDirectoryExists('%D/x/y/z') and WideCreateDir('%D/w') and not WideCreateDir('%D/w') and not WideCreateDir('%D/q/r') then FileName := 'made'; end."_s,
        u"made"_s);
    row("WideForceDirectories of an empty path is an error",
        u"begin WideForceDirectories(''); FileName := 'no'; end."_s,
        u"ERROR: Runtime error at line 1: Unable to create directory"_s);
    row("WideDeleteFile",
        u"begin FileWriteContent('%D/d', ''); if WideDeleteFile('%D/d') and not WideDeleteFile('%D/d') and not WideFileExists('%D/d') then FileName := 'gone'; end."_s,
        u"gone"_s);
    row("WideRenameFile never replaces",
        u"begin FileWriteContent('%D/a', 'A'); FileWriteContent('%D/b', 'B'); if not WideRenameFile('%D/a', '%D/b') and WideRenameFile('%D/a', '%D/c') then FileName := FileReadContent('%D/b') + FileReadContent('%D/c'); end."_s,
        u"BA"_s);
    row("WideChangeFileExt",
        u"begin FileName := WideChangeFileExt('/d.x/a.txt', '.md') + ' ' + WideChangeFileExt('/d.x/a', '.md'); end."_s,
        u"/d.x/a.md /d.x/a.md"_s);
    row("path parts",
        u"const P = '/home/u/file.tar.gz'; begin FileName := WideExtractFilePath(P) + '|' + WideExtractFileDir(P) + '|' + WideExtractFileDrive(P) + '|' + WideExtractFileName(P) + '|' + WideExtractBaseName(P) + '|' + WideExtractFileExt(P); end."_s,
        u"/home/u/|/home/u||file.tar.gz|file.tar|.gz"_s);
    row("WideExpandFileName and WideExtractRelativePath",
        u"begin FileName := WideExpandFileName('/a/b/../c') + ' ' + WideExtractRelativePath('/a/b/x.txt', '/a/c/y.txt'); end."_s,
        u"/a/c ../c/y.txt"_s);
    row("WideExtractShortPathName is the path",
        u"begin FileName := WideExtractShortPathName('/a/Long Name.txt'); end."_s, u"/a/Long Name.txt"_s);
    row("WideFileSearch",
        u"begin FileWriteContent('%D/f.txt', ''); FileName := WideFileSearch('f.txt', '/nonexistent;%D') + '|' + WideFileSearch('g.txt', '%D'); end."_s,
        QString() /* filled below */);
    row("current folder",
        u"begin FileName := '[' + WideSetCurrentDir('%D') + ']' + WideGetCurrentDir; end."_s, QString());
    row("trailing delimiters",
        u"begin FileName := WideIncludeTrailingPathDelimiter('/a') + ' ' + WideIncludeTrailingPathDelimiter('/a/') + ' ' + WideExcludeTrailingPathDelimiter('/a/'); end."_s,
        u"/a/ /a/ /a"_s);
    row("file times",
        u"var T: TDateTime; begin FileWriteContent('%D/t', ''); T := FileTimeModified('%D/t'); if (Abs(T - Now) < 0.01) and (FileTimeModified('%D/none') = 0) and (FileTimeCreated('%D/none') = 0) then FileName := 'recent'; end."_s,
        u"recent"_s);
    row("WideScanDir appends the matching files of a real folder",
        u"var A: TStringsArray; I: Integer; S: WideString; begin FileWriteContent('%D/a.txt', ''); "
        u"FileWriteContent('%D/b.jpg', '');"
        " WideForceDirectories('%D/s'); FileWriteContent('%D/s/c.TXT', ''); SetLength(A, 1); A[0] := 'kept';"
        " WideScanDir('%D', A, False, False, '*.txt'); S := IntToStr(Length(A)) + A[0]; if A[1] = '%D/a.txt' "
        "then S := S + ' a';"
        " WideScanDir('%D/', A, True, False, '*.txt'); S := S + ' ' + IntToStr(Length(A));"
        " for I := 2 to Length(A) - 1 do if (A[I] = '%D/a.txt') or (A[I] = '%D/s/c.TXT') then S := S + '+'; FileName := S; end."_s,
        u"2kept a 4++"_s);
    row("WideScanDir with an invalid mask is an error",
        u"var A: TStringsArray; begin WideScanDir('%D', A, False, False, '[a'); end."_s,
        u"ERROR: Runtime error at line 1: '[a' is an invalid mask at (3)"_s);
    // File content
    row("FileReadLine and FileCountLines",
        u"begin FileWriteContent('%D/l', 'one'#13#10'tw'#13'o'#10'three'); FileName := FileReadLine('%D/l', 2) + '|' + FileReadLine('%D/l', 3) + '|' + FileReadLine('%D/l', 4) + '|' + FileReadLine('%D/l', 0) + '|' + IntToStr(FileCountLines('%D/l')); end."_s,
        u"two|three|||3"_s);
    row("FileReadLine of a missing file is an error", u"begin FileName := FileReadLine('%D/none', 1); end."_s,
        u"ERROR"_s);
    row("FileReadContent and FileWriteContent keep the bytes",
        u"begin FileWriteContent('%D/c', 'a'#0'b'); FileWriteContent('%D/c', 'xy'#0'z'); FileName := IntToStr(Length(FileReadContent('%D/c'))); end."_s,
        u"4"_s);
    row("FileWriteContent into a missing folder is an error",
        u"begin FileWriteContent('%D/no/such', 'x'); end."_s, u"ERROR"_s);
    // Processes and miscellany
    row("ExecuteProgram waits for the exit code",
        u"begin FileName := IntToStr(ExecuteProgram('true', True)) + ' ' + IntToStr(ExecuteProgram('sh -c \"exit 3\"', True)) + ' ' + IntToStr(ExecuteProgram('/nonexistent/program', True)); end."_s,
        u"0 3 4294967295"_s);
    row("ExecuteProgram without waiting",
        u"var I: Integer; begin FileName := IntToStr(ExecuteProgram('touch %D/started', False));"
        " while not WideFileExists('%D/started') and (I < 200) do begin Sleep(25); Inc(I); end;"
        " if WideFileExists('%D/started') then FileName := FileName + ' ran'; end."_s,
        u"0 ran"_s);
    row("ExecConsoleApp collects both streams",
        u"var O: string; R: Cardinal; begin R := ExecConsoleApp('sh -c \"echo out; echo err >&2; exit 2\"', O); FileName := IntToStr(R) + ':' + O; end."_s,
        u"2:out\nerr\n"_s);
    row("ExecConsoleApp that cannot start",
        u"var O: string; begin O := 'x'; FileName := IntToStr(ExecConsoleApp('/nonexistent/x', O)) + '[' + O + ']'; end."_s,
        u"4294967295[]"_s);
    row("DivMod",
        u"var Q, R: Word; begin DivMod(47, 5, Q, R); FileName := IntToStr(Q) + ' ' + IntToStr(R); end."_s,
        u"9 2"_s);
    row("DivMod by zero is an error", u"var Q, R: Word; begin DivMod(47, 0, Q, R); end."_s, u"ERROR"_s);
    row("DivMod with a quotient above a Word is an error",
        u"var Q, R: Word; begin DivMod(700000, 2, Q, R); end."_s, u"ERROR"_s);
    row("RandomRange stays within its bounds",
        u"var I, R: Integer; Ok: Boolean; begin Randomize; Ok := True; for I := 1 to 500 do begin R := "
        u"RandomRange(10, 5); if (R < 5) or (R >= 10) then Ok := False; end;"
        " if Ok and (RandomRange(3, 3) = 3) then FileName := 'bounded'; end."_s,
        u"bounded"_s);
    // Date and time
    row("EncodeDate and EncodeTime",
        u"begin FileName := FloatToStr(EncodeDate(2000, 1, 1)) + ' ' + FloatToStr(EncodeTime(12, 0, 0, 0)) + ' ' + FloatToStr(EncodeDate(1899, 12, 30)); end."_s,
        u"36526 0.5 0"_s);
    row("EncodeDate of an invalid date is an error",
        u"begin FileName := FloatToStr(EncodeDate(2001, 2, 29)); end."_s, u"ERROR"_s);
    row("EncodeTime of an invalid time is an error",
        u"begin FileName := FloatToStr(EncodeTime(24, 0, 0, 0)); end."_s, u"ERROR"_s);
    row("TryEncodeDate and TryEncodeTime",
        u"var D: TDateTime; begin D := 7; if not TryEncodeDate(2001, 2, 29, D) and (D = 7) and "
        u"TryEncodeDate(2004, 2, 29, D) then FileName := FloatToStr(D);"
        " if TryEncodeTime(6, 0, 0, 0, D) and not TryEncodeTime(1, 60, 0, 0, D) then FileName := FileName + ' ' + FloatToStr(D); end."_s,
        u"38046 0.25"_s);
    row("DecodeDate and DecodeTime",
        u"var Y, M, D, H, N, S, Z: Word; begin DecodeDate(36526.75, Y, M, D); DecodeTime(36526.75 + 1/86400/1000*5, H, N, S, Z); FileName := Format('%d-%d-%d %d:%d:%d.%d', [Y, M, D, H, N, S, Z]); end."_s,
        u"2000-1-1 18:0:0.5"_s);
    row("DayOfWeek", u"begin FileName := IntToStr(DayOfWeek(36526)) + IntToStr(DayOfWeek(36527)); end."_s,
        u"71"_s);
    row("DateTimeToUnix and UnixToDateTime",
        u"begin FileName := IntToStr(DateTimeToUnix(25569.5)) + ' ' + FloatToStr(UnixToDateTime(86400 * 3)) + ' ' + IntToStr(DateTimeToUnix(UnixToDateTime(1234567890))); end."_s,
        u"43200 25572 1234567890"_s);
    row("DateToStr and StrToDate round trip",
        u"begin if StrToDate(DateToStr(36526)) = 36526 then FileName := 'round trip'; end."_s,
        u"round trip"_s);
    row("StrToDate of a bad text is an error", u"begin FileName := FloatToStr(StrToDate('no date')); end."_s,
        u"ERROR"_s);
    row("FormatDateTime", u"begin FileName := FormatDateTime('yyyy-mm-dd hh:nn', 36526.5); end."_s,
        u"2000-01-01 12:00"_s);
}

void TestScriptHostApi::routines()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    if (tag == u"WideFileSearch"_s)
        expected = folder + u"/f.txt|"_s;
    if (tag == u"current folder"_s)
        expected = u"[]"_s + folder;
    const QString saved = QDir::currentPath();
    const QString result = runHostScript(script, folder);
    QDir::setCurrent(saved);
    if (expected == u"ERROR"_s)
        QVERIFY2(result.startsWith(u"ERROR: "_s), qPrintable(result));
    else
        QCOMPARE(result, expected);
}

void TestScriptHostApi::everyRoutineIsDeclaredAndBound()
{
    // Each declaration compiles as written, and the executor finds an implementation for each.
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString&) { return script::declareHostApi(c); });
    QVERIFY(compiler.compile(u"begin end."_s));
    script::ScriptExecutor executor;
    script::registerHostApi(executor);
    // Without imports the load below would bind nothing and prove nothing.
    const std::vector<script::Import>& imports = compiler.program()->imports;
    QVERIFY(!imports.empty());
    QVERIFY2(executor.load(compiler.program()), qPrintable(executor.lastError()));
    QVERIFY(std::all_of(imports.begin(), imports.end(),
                        [](const script::Import& imp) { return !imp.sig.name.isEmpty(); }));
}

void TestScriptHostApi::clockRoutines()
{
    const QString result = runHostScript(
        u"var A, B: Cardinal; N: TDateTime; begin A := GetTickCount; Sleep(30); B := GetTickCount; N := Now;"
        " if (B - A >= 25) and (Date = Int(N)) and (Abs(Date + Time - N) < 0.0001) and (N > 45000) then FileName := 'ticking'; end."_s,
        QString());
    QCOMPARE(result, u"ticking"_s);
}

QTEST_GUILESS_MAIN(TestScriptHostApi)
#include "TestScriptHostApi.moc"
