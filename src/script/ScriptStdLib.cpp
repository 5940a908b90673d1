// Standard routines with one fixed signature, declared in the language's own words.
#include "script/ScriptStdLib.h"

#include "script/ScriptConvert.h"
#include "script/ScriptDeclarationParser.h"
#include "script/ScriptFormat.h"
#include "script/ScriptStrings.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace script {

std::mt19937_64& randomGenerator()
{
    thread_local std::mt19937_64 generator(0);
    return generator;
}

namespace {

QString text(NativeCall& call, int k) { return QString::fromUtf8(call.a(k)); }

// Integers as StrToInt reads them: optional leading spaces or tabs and sign, decimal or $hex /
// 0x hex, and nothing after the digits.
bool parseInteger(const QByteArray& s, int64_t low, int64_t high, int64_t& out)
{
    qsizetype start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t'))
        ++start;
    QByteArray t = s.mid(start);
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith('$')) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith("0x") || t.startsWith("0X")) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    for (char ch : t)
        if (!(base == 16 ? std::isxdigit(uchar(ch)) : std::isdigit(uchar(ch))))
            return false;
    bool ok = false;
    const uint64_t u = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    if (base == 16 && !negative) {
        // Hexadecimal text may spell the bit pattern of a negative number.
        if (high <= INT32_MAX && u <= 0xFFFFFFFFULL) {
            out = u > uint64_t(high) ? int64_t(int32_t(uint32_t(u))) : int64_t(u);
            return true;
        }
        out = int64_t(u);
        return high > INT32_MAX;
    }
    if (negative) {
        if (u > uint64_t(-(low + 1)) + 1)
            return false;
        out = int64_t(0 - u);
        return true;
    }
    if (u > uint64_t(high))
        return false;
    out = int64_t(u);
    return true;
}

void strToIntImpl(NativeCall& call, int64_t low, int64_t high)
{
    int64_t v = 0;
    if (!parseInteger(call.a(0), low, high, v))
        raise(u"'%1' is not a valid integer value"_s.arg(text(call, 0)));
    call.result = Value(v);
}

void strToIntDefImpl(NativeCall& call, int64_t low, int64_t high)
{
    int64_t v = 0;
    call.result = Value(parseInteger(call.a(0), low, high, v) ? v : call.i(1));
}

int compareBytes(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype k = 0; k < n; ++k)
        if (a[k] != b[k])
            return int(uint8_t(a[k])) - int(uint8_t(b[k]));
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

double checkedReal(double v)
{
    if (std::isnan(v) || std::isinf(v))
        raise(ErrorKind::MathError, u"Invalid floating point operation"_s);
    return v;
}

int64_t toInt64(double v, const char16_t* what)
{
    if (!(v >= -9.2233720368547758e18 && v < 9.2233720368547758e18))
        raise(u"%1: value out of range"_s.arg(QString::fromUtf16(what)));
    return int64_t(v);
}

// The texts the language gives the kinds of run-time error.
QString exceptionText(ErrorKind kind, const QString& param)
{
    switch (kind) {
    case ErrorKind::NoError: return u"No Error"_s;
    case ErrorKind::CannotImport: return u"Cannot Import %1"_s.arg(param);
    case ErrorKind::InvalidType: return u"Invalid Type"_s;
    case ErrorKind::InternalError: return u"Internal error"_s;
    case ErrorKind::InvalidHeader: return u"Invalid Header"_s;
    case ErrorKind::InvalidOpcode: return u"Invalid Opcode"_s;
    case ErrorKind::InvalidOpcodeParameter: return u"Invalid Opcode Parameter"_s;
    case ErrorKind::NoMainProc: return u"no Main Proc"_s;
    case ErrorKind::OutOfGlobalVarsRange: return u"Out of Global Vars range"_s;
    case ErrorKind::OutOfProcRange: return u"Out of Proc Range"_s;
    case ErrorKind::OutOfRange: return u"Out Of Range"_s;
    case ErrorKind::OutOfStackRange: return u"Out Of Stack Range"_s;
    case ErrorKind::TypeMismatch: return u"Type Mismatch"_s;
    case ErrorKind::UnexpectedEof: return u"Unexpected End Of File"_s;
    case ErrorKind::VersionError: return u"Version error"_s;
    case ErrorKind::DivideByZero: return u"divide by Zero"_s;
    case ErrorKind::MathError: return u"Math error"_s;
    case ErrorKind::CouldNotCallProc:
        return param.isEmpty() ? u"Could not call proc"_s : u"Could not call proc (%1)"_s.arg(param);
    case ErrorKind::OutofRecordRange: return u"Out of Record Fields Range"_s;
    case ErrorKind::OutOfMemory: return u"Out Of Memory"_s;
    case ErrorKind::Exception: return u"Exception: %1"_s.arg(param);
    case ErrorKind::NullPointerException: return u"Null Pointer Exception"_s;
    case ErrorKind::NullVariantError: return u"Null variant error"_s;
    case ErrorKind::InterfaceNotSupported: return u"Interface not supported"_s;
    case ErrorKind::CustomError: return param;
    }
    return u"Unknown error"_s;
}

// The type codes of variants, as VarType reports them; a script compares them with these
// constants.
enum VariantTypeCode : int64_t {
    VarEmpty = 0,
    VarInteger = 3,
    VarDouble = 5,
    VarOleStr = 8,
    VarInt64 = 20,
    VarString = 0x100
};
const std::pair<const char16_t*, int64_t> kVariantTypeCodes[] = {
    {u"VAREMPTY", VarEmpty},   {u"VARNULL", 1},
    {u"VARSMALLINT", 2},       {u"VARINTEGER", VarInteger},
    {u"VARSINGLE", 4},         {u"VARDOUBLE", VarDouble},
    {u"VARCURRENCY", 6},       {u"VARDATE", 7},
    {u"VAROLESTR", VarOleStr}, {u"VARDISPATCH", 9},
    {u"VARERROR", 10},         {u"VARBOOLEAN", 11},
    {u"VARVARIANT", 12},       {u"VARUNKNOWN", 13},
    {u"VARSHORTINT", 16},      {u"VARBYTE", 17},
    {u"VARWORD", 18},          {u"VARLONGWORD", 19},
    {u"VARINT64", VarInt64},   {u"VARSTRING", VarString},
    {u"VARANY", 0x101},        {u"VARUSTRING", 0x102},
    {u"VARTYPEMASK", 0xFFF},   {u"VARARRAY", 0x2000},
    {u"VARBYREF", 0x4000},
};

int64_t variantTypeCode(const Value& v)
{
    if (v.isInt())
        return v.i() >= INT32_MIN && v.i() <= INT32_MAX ? VarInteger : VarInt64;
    if (v.isFloat())
        return VarDouble;
    if (v.isWide())
        return VarOleStr;
    if (v.isAnsi())
        return VarString;
    return VarEmpty;
}

struct StdRoutine
{
    const char16_t* declaration;
    void (*fn)(NativeCall&);
};

void intToStr(NativeCall& call) { call.result = Value(QByteArray::number(qlonglong(call.i(0)))); }
void intToStrWide(NativeCall& call) { call.result = Value(QString::number(qlonglong(call.i(0)))); }
void floatToStr(NativeCall& call) { call.result = Value(floatToText(call.f(0)).toUtf8()); }
void floatToStrWide(NativeCall& call) { call.result = Value(floatToText(call.f(0))); }
QString formatText(NativeCall& call)
{
    const ArrayRef& a = call.arg(1).arr();
    return pascalFormat(QString::fromUtf8(call.a(0)), a ? *a : ValueVec());
}
void format(NativeCall& call) { call.result = Value(formatText(call).toUtf8()); }
void formatWide(NativeCall& call) { call.result = Value(formatText(call)); }

const StdRoutine kStdRoutines[] = {
    {u"function IntToStr(I: Int64): string;", intToStr},
    {u"function StrToInt(const S: string): Integer;",
     [](NativeCall& call) { strToIntImpl(call, INT32_MIN, INT32_MAX); }},
    {u"function StrToIntDef(const S: string; Def: Integer): Integer;",
     [](NativeCall& call) { strToIntDefImpl(call, INT32_MIN, INT32_MAX); }},
    {u"function StrToInt64(const S: string): Int64;",
     [](NativeCall& call) { strToIntImpl(call, INT64_MIN, INT64_MAX); }},
    {u"function StrToInt64Def(const S: string; Def: Int64): Int64;",
     [](NativeCall& call) { strToIntDefImpl(call, INT64_MIN, INT64_MAX); }},
    {u"function StrToFloat(const S: string): Extended;",
     [](NativeCall& call) {
         bool ok = false;
         const QByteArray t = call.a(0).trimmed();
         const double v = t.toDouble(&ok);
         if (!ok || t.isEmpty())
             raise(u"'%1' is not a valid floating point value"_s.arg(text(call, 0)));
         call.result = Value(v);
     }},
    {u"function FloatToStr(E: Extended): string;", floatToStr},
    {u"function Format(const Fmt: string; const Args: array of const): string;", format},
    {u"function CompareStr(const S1, S2: string): Integer;",
     [](NativeCall& call) { call.result = Value(int64_t(compareBytes(call.a(0), call.a(1)))); }},
    {u"function CompareText(const S1, S2: string): Integer;",
     [](NativeCall& call) {
         call.result = Value(int64_t(compareBytes(asciiCase(call.a(0), false), asciiCase(call.a(1), false))));
     }},
    {u"function SameStr(const S1, S2: string): Boolean;",
     [](NativeCall& call) { call.result = Value(int64_t(call.a(0) == call.a(1))); }},
    {u"function SameText(const S1, S2: string): Boolean;",
     [](NativeCall& call) {
         call.result = Value(int64_t(asciiCase(call.a(0), false) == asciiCase(call.a(1), false)));
     }},
    {u"function Round(E: Extended): Int64;",
     [](NativeCall& call) { call.result = Value(toInt64(std::nearbyint(call.f(0)), u"Round")); }},
    {u"function Trunc(E: Extended): Int64;",
     [](NativeCall& call) { call.result = Value(toInt64(std::trunc(call.f(0)), u"Trunc")); }},
    {u"function Int(E: Extended): Extended;",
     [](NativeCall& call) { call.result = Value(std::trunc(call.f(0))); }},
    {u"function Frac(E: Extended): Extended;",
     [](NativeCall& call) { call.result = Value(call.f(0) - std::trunc(call.f(0))); }},
    {u"function Sqrt(E: Extended): Extended;",
     [](NativeCall& call) { call.result = Value(checkedReal(std::sqrt(call.f(0)))); }},
    {u"function Sin(E: Extended): Extended;",
     [](NativeCall& call) { call.result = Value(std::sin(call.f(0))); }},
    {u"function Cos(E: Extended): Extended;",
     [](NativeCall& call) { call.result = Value(std::cos(call.f(0))); }},
    {u"function Pi: Extended;", [](NativeCall& call) { call.result = Value(M_PI); }},
    {u"function Odd(X: Int64): Boolean;",
     [](NativeCall& call) { call.result = Value(int64_t(call.i(0) & 1)); }},
    {u"function IntToHex(Value: Int64; Digits: Integer): string;",
     [](NativeCall& call) {
         const int64_t v = call.i(0);
         const uint64_t u = v < 0 && v >= INT32_MIN ? uint64_t(uint32_t(v)) : uint64_t(v);
         call.result = Value(QByteArray::number(qulonglong(u), 16)
                                 .toUpper()
                                 .rightJustified(std::clamp<int64_t>(call.i(1), 0, 64), '0'));
     }},
    {u"procedure RaiseException(Ex: TIFException; const Msg: string);",
     [](NativeCall& call) {
         throw RuntimeError{text(call, 1), ErrorKind(call.i(0)), text(call, 1)};
     }},
    {u"function GetExceptionMessage: string;",
     [](NativeCall& call) { call.result = Value(call.exec.exceptionMessage.toUtf8()); }},
    {u"function ExceptionType: TIFException;",
     [](NativeCall& call) { call.result = Value(int64_t(call.exec.exceptionKind)); }},
    {u"function ExceptionParam: string;",
     [](NativeCall& call) { call.result = Value(call.exec.exceptionParam.toUtf8()); }},
    {u"function ExceptionToString(Er: TIFException; const Param: string): string;",
     [](NativeCall& call) {
         call.result = Value(exceptionText(ErrorKind(call.i(0)), text(call, 1)).toUtf8());
     }},
    {u"function VarType(const V: Variant): TVarType;",
     [](NativeCall& call) { call.result = Value(variantTypeCode(call.arg(0))); }},
};

} // namespace

NativeFnPtr wideResultTwin(NativeFnPtr fn)
{
    if (fn == intToStr)
        return intToStrWide;
    if (fn == floatToStr)
        return floatToStrWide;
    if (fn == format)
        return formatWide;
    return nullptr;
}

void declareBuiltinNames(SymbolScopes& scopes, TypeTable& types)
{
    for (const char16_t* n :
         {u"INTEGER",    u"LONGINT",       u"INT64",    u"UINT64",        u"QWORD",    u"CARDINAL",
          u"LONGWORD",   u"DWORD",         u"BYTE",     u"WORD",          u"SHORTINT", u"SMALLINT",
          u"BOOLEAN",    u"CHAR",          u"ANSICHAR", u"WIDECHAR",      u"SINGLE",   u"DOUBLE",
          u"REAL",       u"EXTENDED",      u"CURRENCY", u"TDATETIME",     u"STRING",   u"ANSISTRING",
          u"WIDESTRING", u"UNICODESTRING", u"VARIANT",  u"TSTRINGSARRAY", u"TVARTYPE", u"PCHAR"}) {
        Symbol s{SymbolKind::Type};
        s.type = types.builtin(QString::fromUtf16(n));
        scopes.declareSystem(QString::fromUtf16(n), s);
    }
    for (const auto& [name, value] : {std::pair{u"TRUE", 1}, std::pair{u"FALSE", 0}}) {
        Symbol s{SymbolKind::Const};
        s.type = types.tBoolean;
        s.value = Value(int64_t(value));
        scopes.declareSystem(QString::fromUtf16(name), s);
    }
    Symbol maxInt{SymbolKind::Const};
    maxInt.type = types.tInteger;
    maxInt.value = Value(int64_t(INT32_MAX));
    scopes.declareSystem(u"MAXINT"_s, maxInt);

    // The exception kinds RaiseException takes.
    Type e;
    e.kind = Kind::Enum;
    e.name = u"TIFException"_s;
    e.size = 1;
    e.enumNames = {u"erNoError"_s,
                   u"erCannotImport"_s,
                   u"erInvalidType"_s,
                   u"ErInternalError"_s,
                   u"erInvalidHeader"_s,
                   u"erInvalidOpcode"_s,
                   u"erInvalidOpcodeParameter"_s,
                   u"erNoMainProc"_s,
                   u"erOutOfGlobalVarsRange"_s,
                   u"erOutOfProcRange"_s,
                   u"ErOutOfRange"_s,
                   u"erOutOfStackRange"_s,
                   u"ErTypeMismatch"_s,
                   u"erUnexpectedEof"_s,
                   u"erVersionError"_s,
                   u"ErDivideByZero"_s,
                   u"ErMathError"_s,
                   u"erCouldNotCallProc"_s,
                   u"erOutofRecordRange"_s,
                   u"erOutOfMemory"_s,
                   u"erException"_s,
                   u"erNullPointerException"_s,
                   u"erNullVariantError"_s,
                   u"erInterfaceNotSupported"_s,
                   u"erCustomError"_s};
    e.high = e.enumNames.size() - 1;
    const Type* exceptionType = types.add(e);
    Symbol ts{SymbolKind::Type};
    ts.type = exceptionType;
    scopes.declareSystem(u"TIFEXCEPTION"_s, ts);
    for (int k = 0; k < e.enumNames.size(); ++k) {
        Symbol constant{SymbolKind::Const};
        constant.type = exceptionType;
        constant.value = Value(int64_t(k));
        scopes.declareSystem(e.enumNames[k].toUpper(), constant);
    }
    for (const auto& [name, code] : kVariantTypeCodes) {
        Symbol constant{SymbolKind::Const};
        constant.type = types.tWord;
        constant.value = Value(code);
        scopes.declareSystem(QString::fromUtf16(name), constant);
    }
}

void declareStandardRoutines(DeclarationParser& declarations)
{
    for (const StdRoutine& r : kStdRoutines)
        declarations.declareImport(QString::fromUtf16(r.declaration), QString(), r.fn);
}

} // namespace script
