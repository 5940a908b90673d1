#include "script/ScriptHostApi.h"

#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "script/ScriptExternal.h"
#include "script/ScriptStrings.h"
#include "util/DateTime.h"
#include "util/DateTimeFormat.h"
#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileOperations.h"
#include "util/LocaleText.h"
#include "util/Paths.h"
#include "util/Processes.h"
#include "util/Scanning.h"
#include "util/WideStrings.h"

#include <QDate>
#include <QLocale>
#include <QMutex>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

using Fn = void (*)(NativeCall&);

struct HostRoutine
{
    const char16_t* declaration;
    Fn fn;
    const char16_t* bindName = nullptr; // the executor's name when it differs
};

Value boolean(bool b) { return Value(int64_t(b)); }
Value integer(int64_t i) { return Value(i); }
Value wideChar(QChar c) { return Value(int64_t(c.unicode())); }
QChar charArg(NativeCall& c, int k) { return QChar(char16_t(c.i(k))); }

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

Value toScriptArray(const TStringsArray& list)
{
    if (list.isEmpty())
        return Value(ArrayRef());
    auto vec = std::make_shared<ValueVec>();
    vec->reserve(size_t(list.size()));
    for (const QString& s : list)
        vec->push_back(Value(s));
    return Value(std::move(vec));
}

TStringsArray fromScriptArray(const Value& v)
{
    TStringsArray list;
    if (const ArrayRef& a = v.arr())
        for (const Value& e : *a)
            list << e.w();
    return list;
}

// Valid UTF-8 of at most three bytes per sequence, as the decoder accepts.
bool isShortUtf8(const QByteArray& s)
{
    for (qsizetype k = 0; k < s.size();) {
        const uint8_t b = uint8_t(s[k]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : -1;
        if (extra < 0 || k + extra >= s.size())
            return false;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : (b & 0x0F);
        for (int i = 1; i <= extra; ++i) {
            const uint8_t cb = uint8_t(s[k + i]);
            if ((cb & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cb & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))))
            return false;
        k += extra + 1;
    }
    return true;
}

// Character classes beyond the locale's letters and digits.
bool isPunct(QChar c) { return c.isPunct() || c.isSymbol(); }
bool isControl(QChar c) { return c.category() == QChar::Other_Control; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; }

TDateTime encodeDate(NativeCall& c, bool& ok)
{
    DateTimeParts p;
    p.year = int(c.i(0));
    p.month = int(c.i(1));
    p.day = int(c.i(2));
    TDateTime d = 0;
    ok = TryEncodeDateTime(p, d);
    return d;
}

TDateTime encodeTime(NativeCall& c, bool& ok)
{
    DateTimeParts p;
    p.hour = int(c.i(0));
    p.minute = int(c.i(1));
    p.second = int(c.i(2));
    p.millisecond = int(c.i(3));
    TDateTime d = 0;
    ok = TryEncodeDateTime(p, d);
    return d;
}

// The user's short date format, with a four-digit year so that dates read back unchanged.
QString shortDateFormat()
{
    QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!f.contains(u"yyyy"_s))
        f.replace(u"yy"_s, u"yyyy"_s);
    return f;
}

QMutex& providedLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, NativeFn>& provided()
{
    static QHash<QString, NativeFn> routines;
    return routines;
}

void showOnStandardError(NativeCall& c) { std::fprintf(stderr, "%s\n", c.w(0).toUtf8().constData()); }

void wideShowMessage(NativeCall& c)
{
    NativeFn fn;
    {
        QMutexLocker locker(&providedLock());
        fn = provided().value(u"WIDESHOWMESSAGE"_s);
    }
    if (fn)
        fn(c);
    else
        showOnStandardError(c);
}

const HostRoutine kDateRoutines[] = {
    {u"function EncodeDate(Year, Month, Day: Word): TDateTime;",
     [](NativeCall& c) {
         bool ok = false;
         const TDateTime d = encodeDate(c, ok);
         if (!ok)
             raise(u"Invalid argument to date encode"_s);
         c.result = Value(d);
     },
     u"ENCODEDATE"},
    {u"function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;",
     [](NativeCall& c) {
         bool ok = false;
         const TDateTime d = encodeTime(c, ok);
         if (!ok)
             raise(u"Invalid argument to time encode"_s);
         c.result = Value(d);
     },
     u"ENCODETIME"},
    {u"function TryEncodeDate(Year, Month, Day: Word; var Date: TDateTime): Boolean;",
     [](NativeCall& c) {
         bool ok = false;
         const TDateTime d = encodeDate(c, ok);
         if (ok)
             c.arg(3) = Value(d);
         c.result = boolean(ok);
     },
     u"TRYENCODEDATE"},
    {u"function TryEncodeTime(Hour, Min, Sec, MSec: Word; var Time: TDateTime): Boolean;",
     [](NativeCall& c) {
         bool ok = false;
         const TDateTime d = encodeTime(c, ok);
         if (ok)
             c.arg(4) = Value(d);
         c.result = boolean(ok);
     },
     u"TRYENCODETIME"},
    {u"procedure DecodeDate(const DateTime: TDateTime; var Year, Month, Day: Word);",
     [](NativeCall& c) {
         const DateTimeParts p = DecodeDateTime(c.f(0));
         c.arg(1) = integer(p.year);
         c.arg(2) = integer(p.month);
         c.arg(3) = integer(p.day);
     },
     u"DECODEDATE"},
    {u"procedure DecodeTime(const DateTime: TDateTime; var Hour, Min, Sec, MSec: Word);",
     [](NativeCall& c) {
         const DateTimeParts p = DecodeDateTime(c.f(0));
         c.arg(1) = integer(p.hour);
         c.arg(2) = integer(p.minute);
         c.arg(3) = integer(p.second);
         c.arg(4) = integer(p.millisecond);
     },
     u"DECODETIME"},
    {u"function DayOfWeek(const DateTime: TDateTime): Word;",
     [](NativeCall& c) { c.result = integer(DecodeDateTime(c.f(0)).dayOfWeek); }, u"DAYOFWEEK"},
    {u"function Date: TDateTime;", [](NativeCall& c) { c.result = Value(std::floor(Now())); }, u"DATE"},
    {u"function Time: TDateTime;",
     [](NativeCall& c) {
         const TDateTime now = Now();
         c.result = Value(now - std::floor(now));
     },
     u"TIME"},
    {u"function Now: TDateTime;", [](NativeCall& c) { c.result = Value(Now()); }, u"NOW"},
    {u"function DateTimeToUnix(D: TDateTime): Int64;",
     [](NativeCall& c) {
         const double seconds = std::round((c.f(0) - kUnixEpochDays) * 86400.0);
         if (!(std::fabs(seconds) < 9.2e18))
             raise(u"DateTimeToUnix: value out of range"_s);
         c.result = integer(int64_t(seconds));
     },
     u"DATETIMETOUNIX"},
    {u"function UnixToDateTime(U: Int64): TDateTime;",
     [](NativeCall& c) { c.result = Value(double(c.i(0)) / 86400.0 + kUnixEpochDays); }, u"UNIXTODATETIME"},
    {u"function DateToStr(D: TDateTime): string;",
     [](NativeCall& c) {
         const DateTimeParts p = DecodeDateTime(c.f(0));
         c.result =
             Value(QLocale::system().toString(QDate(p.year, p.month, p.day), shortDateFormat()).toUtf8());
     },
     u"DATETOSTR"},
    {u"function FormatDateTime(const fmt: string; D: TDateTime): string;",
     [](NativeCall& c) { c.result = Value(FormatDateTime(QString::fromUtf8(c.a(0)), c.f(1)).toUtf8()); },
     u"FORMATDATETIME"},
    {u"function StrToDate(const s: string): TDateTime;",
     [](NativeCall& c) {
         const QString text = QString::fromUtf8(c.a(0)).trimmed();
         QDate date = QLocale::system().toDate(text, shortDateFormat());
         if (!date.isValid())
             date = QLocale::system().toDate(text, QLocale::ShortFormat);
         DateTimeParts p;
         TDateTime d = 0;
         if (date.isValid()) {
             p.year = date.year();
             p.month = date.month();
             p.day = date.day();
         }
         if (!date.isValid() || !TryEncodeDateTime(p, d))
             raise(u"'%1' is not a valid date"_s.arg(text));
         c.result = Value(d);
     },
     u"STRTODATE"},
};

const HostRoutine kRoutines[] = {
    // Wide strings
    {u"function WideLength(const S: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(WideLength(c.w(0))); }},
    {u"function WideArrayLength(const S: TStringsArray): Integer;",
     [](NativeCall& c) {
         const ArrayRef& a = c.arg(0).arr();
         c.result = integer(a ? int64_t(a->size()) : 0);
     }},
    {u"procedure WideArraySetLength(var S: TStringsArray; NewLength: Integer);",
     [](NativeCall& c) {
         TStringsArray list = fromScriptArray(c.arg(0));
         WideArraySetLength(list, std::clamp<int64_t>(c.i(1), 0, int64_t(1) << 26));
         c.arg(0) = toScriptArray(list);
     }},
    {u"procedure WideSetLength(var S: WideString; NewLength: Integer);",
     [](NativeCall& c) { WideSetLength(c.arg(0).w(), std::clamp<int64_t>(c.i(1), 0, int64_t(1) << 30)); }},
    {u"procedure WideInsert(const Substr: WideString; var Dest: WideString; Index: Integer);",
     [](NativeCall& c) { WideInsert(c.w(0), c.arg(1).w(), c.i(2)); }},
    {u"procedure WideDelete(var S: WideString; Index, Count: Integer);",
     [](NativeCall& c) { WideDelete(c.arg(0).w(), c.i(1), c.i(2)); }},
    {u"function WideCopy(const S: WideString; Index, Count: Integer): WideString;",
     [](NativeCall& c) { c.result = Value(WideCopy(c.w(0), c.i(1), c.i(2))); }},
    {u"function WidePos(const SubStr, S: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(WidePos(c.w(0), c.w(1))); }},
    {u"function WidePosEx(const SubStr, S: WideString; Offset: Cardinal): Integer;",
     [](NativeCall& c) { c.result = integer(WidePosEx(c.w(0), c.w(1), c.i(2))); }},
    {u"function WideGetChar(const S: WideString; Index: Integer): WideChar;",
     [](NativeCall& c) { c.result = wideChar(WideGetChar(c.w(0), c.i(1))); }},
    {u"function WideToAnsi(const WS: WideString): string;",
     [](NativeCall& c) { c.result = Value(WideToAnsi(c.w(0))); }},
    {u"function AnsiToWide(const S: string): WideString;",
     [](NativeCall& c) { c.result = Value(AnsiToWide(c.a(0))); }},
    {u"function UTF8Encode(const WS: WideString): string;",
     [](NativeCall& c) { c.result = Value(c.w(0).toUtf8()); }},
    {u"function UTF8Decode(const S: string): WideString;",
     [](NativeCall& c) { c.result = Value(isShortUtf8(c.a(0)) ? QString::fromUtf8(c.a(0)) : QString()); }},
    {u"function WideUpperCase(const S: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideUpperCase(c.w(0))); }},
    {u"function WideLowerCase(const S: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideLowerCase(c.w(0))); }},
    {u"function WideCompareStr(const S1, S2: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(sign(LocaleCompareText(c.w(0), c.w(1)))); }},
    {u"function WideCompareText(const S1, S2: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(sign(LocaleCompareTextIgnoringCase(c.w(0), c.w(1)))); }},
    {u"function WideSameText(const S1, S2: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(LocaleCompareTextIgnoringCase(c.w(0), c.w(1)) == 0); }},
    {u"function WideTextPos(const SubStr, S: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(WidePos(WideUpperCase(c.w(0)), WideUpperCase(c.w(1)))); }},
    {u"function WideSplitString(const Input, Delimiter: WideString): TStringsArray;",
     [](NativeCall& c) { c.result = toScriptArray(WideSplitString(c.w(0), c.w(1))); }},
    // Character classes
    {u"function IsWideCharUpper(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleUpper(charArg(c, 0))); }},
    {u"function IsWideCharLower(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleLower(charArg(c, 0))); }},
    {u"function IsWideCharDigit(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleDigit(charArg(c, 0))); }},
    {u"function IsWideCharSpace(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(charArg(c, 0).isSpace()); }},
    {u"function IsWideCharPunct(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(isPunct(charArg(c, 0))); }},
    {u"function IsWideCharCntrl(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(isControl(charArg(c, 0))); }},
    {u"function IsWideCharBlank(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(isBlank(charArg(c, 0))); }},
    {u"function IsWideCharXDigit(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleHexDigit(charArg(c, 0))); }},
    {u"function IsWideCharAlpha(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleLetter(charArg(c, 0))); }},
    {u"function IsWideCharAlphaNumeric(WC: WideChar): Boolean;",
     [](NativeCall& c) { c.result = boolean(IsLocaleLetterOrDigit(charArg(c, 0))); }},
    // File system
    {u"function WideFileSize(const FileName: WideString): Int64;",
     [](NativeCall& c) { c.result = integer(WideFileSize(c.w(0))); }},
    {u"function WideFileExists(const FileName: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(WideFileExists(c.w(0))); }},
    {u"function WideDirectoryExists(const Directory: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(WideDirectoryExists(c.w(0))); }},
    {u"function WideForceDirectories(Dir: WideString): Boolean;",
     [](NativeCall& c) {
         if (c.w(0).isEmpty())
             raise(u"Unable to create directory"_s);
         c.result = boolean(WideForceDirectories(c.w(0)));
     }},
    {u"function WideCreateDir(const Dir: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(WideCreateDir(c.w(0))); }},
    {u"function WideDeleteFile(const FileName: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(WideDeleteFile(c.w(0))); }},
    {u"function WideRenameFile(const OldName, NewName: WideString): Boolean;",
     [](NativeCall& c) { c.result = boolean(WideRenameFile(c.w(0), c.w(1))); }},
    {u"function WideChangeFileExt(const FileName, Extension: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideChangeFileExt(c.w(0), c.w(1))); }},
    {u"function WideExtractFilePath(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractFilePath(c.w(0))); }},
    {u"function WideExtractFileDir(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractFileDir(c.w(0))); }},
    {u"function WideExtractFileDrive(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractFileDrive(c.w(0))); }},
    {u"function WideExtractFileName(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractFileName(c.w(0))); }},
    {u"function WideExtractBaseName(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractBaseName(c.w(0))); }},
    {u"function WideExtractFileExt(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractFileExt(c.w(0))); }},
    {u"function WideExpandFileName(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExpandFileName(c.w(0))); }},
    {u"function WideExtractRelativePath(const BaseName, DestName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractRelativePath(c.w(0), c.w(1))); }},
    {u"function WideExtractShortPathName(const FileName: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExtractShortPathName(c.w(0))); }},
    {u"function WideFileSearch(const Name, DirList: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideFileSearch(c.w(0), c.w(1))); }},
    {u"function WideGetCurrentDir: WideString;",
     [](NativeCall& c) { c.result = Value(WideGetCurrentDir()); }},
    {u"function WideSetCurrentDir(const Dir: WideString): WideString;",
     [](NativeCall& c) {
         WideSetCurrentDir(c.w(0));
         c.result = Value(QString());
     }},
    {u"function WideIncludeTrailingPathDelimiter(const S: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideIncludeTrailingPathDelimiter(c.w(0))); }},
    {u"function WideExcludeTrailingPathDelimiter(const S: WideString): WideString;",
     [](NativeCall& c) { c.result = Value(WideExcludeTrailingPathDelimiter(c.w(0))); }},
    {u"function FileTimeModified(const FileName: WideString): TDateTime;",
     [](NativeCall& c) { c.result = Value(FileTimeModified(c.w(0))); }},
    {u"function FileTimeCreated(const FileName: WideString): TDateTime;",
     [](NativeCall& c) { c.result = Value(FileTimeCreated(c.w(0))); }},
    {u"procedure WideScanDir(const Dir: WideString; var Files: TStringsArray;const IncludeSubfolders, "
     u"IncludeHiddenFiles: Boolean; const Mask: WideString);",
     [](NativeCall& c) {
         TStringsArray files = fromScriptArray(c.arg(1));
         WideScanDir(c.w(0), files, c.i(2) != 0, c.i(3) != 0, c.w(4));
         c.arg(1) = toScriptArray(files);
     }},
    // File content
    {u"function FileReadLine(const FileName: WideString; LineNum: Integer): string;",
     [](NativeCall& c) { c.result = Value(FileReadLine(c.w(0), c.i(1))); }},
    {u"function FileCountLines(const FileName: WideString): Integer;",
     [](NativeCall& c) { c.result = integer(FileCountLines(c.w(0))); }},
    {u"function FileReadContent(const FileName: WideString): string;",
     [](NativeCall& c) { c.result = Value(FileReadContent(c.w(0))); }},
    {u"procedure FileWriteContent(const FileName: WideString; const Content: string);",
     [](NativeCall& c) { FileWriteContent(c.w(0), c.a(1)); }},
    // Processes and miscellany
    {u"function ExecuteProgram(const Command: string; WaitForProgram: Boolean): Cardinal;",
     [](NativeCall& c) {
         c.result = integer(ExecuteProgram(c.a(0), c.i(1) != 0, c.exec.stop));
         c.exec.checkCancel();
     }},
    {u"function ExecConsoleApp(const CommandLine: string; out Output: string): Cardinal;",
     [](NativeCall& c) {
         QByteArray output;
         c.result = integer(ExecConsoleApp(c.a(0), output, c.exec.stop));
         c.arg(1) = Value(output);
         c.exec.checkCancel();
     }},
    {u"procedure DivMod(Dividend: Integer; Divisor: Word; var Result, Remainder: Word);",
     [](NativeCall& c) {
         const uint32_t dividend = uint32_t(c.i(0));
         const uint32_t divisor = uint32_t(c.i(1));
         if (divisor == 0)
             raise(ErrorKind::DivideByZero, u"Division by zero"_s);
         if (dividend / divisor > 65535)
             raise(u"DivMod: the quotient does not fit in a Word"_s);
         c.arg(2) = integer(dividend / divisor);
         c.arg(3) = integer(dividend % divisor);
     }},
    {u"procedure WideShowMessage(const Msg: WideString);", wideShowMessage},
    {u"function RandomRange(const AFrom, ATo: Integer): Integer;",
     [](NativeCall& c) {
         const int64_t lo = std::min(c.i(0), c.i(1)), hi = std::max(c.i(0), c.i(1));
         c.result =
             integer(lo == hi ? lo : std::uniform_int_distribution<int64_t>(lo, hi - 1)(randomGenerator()));
     }},
    {u"procedure Sleep(Milliseconds: Cardinal);",
     [](NativeCall& c) {
         // In slices, so that a cancelled script does not sleep on.
         auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(uint32_t(c.i(0)));
         while (std::chrono::steady_clock::now() < end) {
             c.exec.pollNow();
             c.exec.checkCancel();
             std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                 std::chrono::milliseconds(20), end - std::chrono::steady_clock::now()));
         }
     }},
    {u"function GetTickCount: Cardinal;",
     [](NativeCall& c) {
         timespec ts{};
         clock_gettime(CLOCK_MONOTONIC, &ts);
         c.result = integer(uint32_t(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000));
     }},
    {u"procedure Randomize;",
     [](NativeCall&) {
         randomGenerator().seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
     }},
};

} // namespace

QStringList hostRoutineDeclarations()
{
    QStringList declarations;
    for (const HostRoutine& r : kDateRoutines)
        declarations.append(QString::fromUtf16(r.declaration));
    for (const HostRoutine& r : kRoutines)
        declarations.append(QString::fromUtf16(r.declaration));
    return declarations;
}

bool declareHostApi(ScriptCompiler& compiler)
{
    bool ok = compiler.addVariable(u"FilePath"_s, u"WideString"_s)
              && compiler.addVariable(u"FileName"_s, u"WideString"_s);
    for (const HostRoutine& r : kDateRoutines)
        ok = compiler.addDeclaration(QString::fromUtf16(r.declaration), QString::fromUtf16(r.bindName)) && ok;
    for (const HostRoutine& r : kRoutines)
        ok = compiler.addDeclaration(QString::fromUtf16(r.declaration)) && ok;
    return ok;
}

void registerHostApi(ScriptExecutor& executor)
{
    for (const HostRoutine& r : kDateRoutines)
        executor.registerRoutine(QString::fromUtf16(r.bindName), r.fn);
    registerExternalSupport(executor);
    for (const HostRoutine& r : kRoutines) {
        const QString declaration = QString::fromUtf16(r.declaration);
        const qsizetype start = declaration.indexOf(u' ') + 1;
        qsizetype end = start;
        while (end < declaration.size() && (declaration[end].isLetterOrNumber() || declaration[end] == u'_'))
            ++end;
        executor.registerRoutine(declaration.mid(start, end - start), r.fn);
    }
}

void provideHostRoutine(const QString& name, NativeFn fn)
{
    QMutexLocker locker(&providedLock());
    provided().insert(name.toUpper(), std::move(fn));
}

} // namespace script
