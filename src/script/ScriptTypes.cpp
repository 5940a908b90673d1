#include "script/ScriptTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

int Type::fieldIndex(const QString& upperName) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.toUpper() == upperName)
            return int(i);
    return -1;
}

namespace {

Type integerType(const QString& name, int size, bool isSigned)
{
    Type t;
    t.kind = Kind::Integer;
    t.name = name;
    t.size = size;
    t.isSigned = isSigned;
    if (size == 8) {
        t.low = isSigned ? INT64_MIN : 0;
        t.high = INT64_MAX;
    } else {
        const int bits = size * 8;
        t.low = isSigned ? -(int64_t(1) << (bits - 1)) : 0;
        t.high = isSigned ? (int64_t(1) << (bits - 1)) - 1 : (int64_t(1) << bits) - 1;
    }
    return t;
}

Type simpleType(Kind kind, const QString& name, int size, int64_t low = 0, int64_t high = 0)
{
    Type t;
    t.kind = kind;
    t.name = name;
    t.size = size;
    t.low = low;
    t.high = high;
    t.isSigned = false;
    return t;
}

Type floatType(const QString& name, FloatKind kind, int size)
{
    Type t = simpleType(Kind::Float, name, size);
    t.floatKind = kind;
    return t;
}

} // namespace

TypeTable::TypeTable()
{
    auto named = [this](const Type* t, std::initializer_list<QString> names) {
        for (const QString& n : names)
            m_names.emplace_back(n, t);
        return t;
    };
    tVoid = add(simpleType(Kind::Void, u"void"_s, 0));
    tInteger = named(add(integerType(u"Integer"_s, 4, true)), {u"INTEGER"_s, u"LONGINT"_s});
    tInt64 = named(add(integerType(u"Int64"_s, 8, true)), {u"INT64"_s});
    tUInt64 = named(add(integerType(u"UInt64"_s, 8, false)), {u"UINT64"_s, u"QWORD"_s});
    tCardinal = named(add(integerType(u"Cardinal"_s, 4, false)), {u"CARDINAL"_s, u"LONGWORD"_s, u"DWORD"_s});
    tByte = named(add(integerType(u"Byte"_s, 1, false)), {u"BYTE"_s});
    tWord = named(add(integerType(u"Word"_s, 2, false)), {u"WORD"_s, u"TVARTYPE"_s});
    tShortInt = named(add(integerType(u"ShortInt"_s, 1, true)), {u"SHORTINT"_s});
    tSmallInt = named(add(integerType(u"SmallInt"_s, 2, true)), {u"SMALLINT"_s});
    tBoolean = named(add(simpleType(Kind::Boolean, u"Boolean"_s, 1, 0, 1)), {u"BOOLEAN"_s});
    tChar = named(add(simpleType(Kind::Char, u"Char"_s, 1, 0, 255)), {u"CHAR"_s, u"ANSICHAR"_s});
    tWideChar = named(add(simpleType(Kind::WideChar, u"WideChar"_s, 2, 0, 65535)), {u"WIDECHAR"_s});
    tSingle = named(add(floatType(u"Single"_s, FloatKind::Single, 4)), {u"SINGLE"_s});
    tDouble = named(add(floatType(u"Double"_s, FloatKind::Double, 8)), {u"DOUBLE"_s, u"REAL"_s});
    tExtended = named(add(floatType(u"Extended"_s, FloatKind::Extended, 10)), {u"EXTENDED"_s});
    tCurrency = named(add(floatType(u"Currency"_s, FloatKind::Currency, 8)), {u"CURRENCY"_s});
    tDateTime = named(add(floatType(u"TDateTime"_s, FloatKind::Double, 8)), {u"TDATETIME"_s});
    // PChar is for routines of shared libraries: a string, handed over as a pointer to its
    // zero-terminated bytes.
    tAnsi = named(add(simpleType(Kind::AnsiString, u"AnsiString"_s, 8)),
                  {u"STRING"_s, u"ANSISTRING"_s, u"PCHAR"_s});
    tWide =
        named(add(simpleType(Kind::WideString, u"WideString"_s, 8)), {u"WIDESTRING"_s, u"UNICODESTRING"_s});
    tVariant = named(add(simpleType(Kind::Variant, u"Variant"_s, 16)), {u"VARIANT"_s});
    tNil = add(simpleType(Kind::Nil, u"nil"_s, 8));
    Type sa = simpleType(Kind::DynArray, u"TStringsArray"_s, 8);
    sa.elem = tWide;
    tStringsArray = named(add(sa), {u"TSTRINGSARRAY"_s});
    Type aoc = simpleType(Kind::DynArray, u"array of const"_s, 8);
    aoc.elem = tVariant;
    aoc.openArray = true;
    aoc.arrayOfConst = true;
    tArrayOfConst = add(aoc);
}

const Type* TypeTable::add(Type t)
{
    m_types.push_back(std::move(t));
    return &m_types.back();
}

const Type* TypeTable::builtin(const QString& upperName) const
{
    for (const auto& [name, type] : m_names)
        if (name == upperName)
            return type;
    return nullptr;
}

QString typeName(const Type* t)
{
    if (!t->name.isEmpty())
        return t->name;
    switch (t->kind) {
    case Kind::DynArray: return u"array of "_s + typeName(t->elem);
    case Kind::StaticArray: return u"array[%1..%2] of "_s.arg(t->low).arg(t->high) + typeName(t->elem);
    case Kind::Set: return t->elem ? u"set of "_s + typeName(t->elem) : u"empty set"_s;
    case Kind::Record: return u"record"_s;
    case Kind::Enum: return u"enumeration"_s;
    default: return u"type"_s;
    }
}

Value defaultValue(const Type* t)
{
    switch (t->kind) {
    case Kind::Integer:
    case Kind::Boolean:
    case Kind::Char:
    case Kind::WideChar:
    case Kind::Enum: return Value(int64_t(0));
    case Kind::Float: return Value(0.0);
    case Kind::AnsiString: return Value(QByteArray());
    case Kind::WideString: return Value(QString());
    case Kind::Set: return Value(SetBits());
    case Kind::Record: {
        auto vec = std::make_shared<ValueVec>();
        vec->reserve(t->fields.size());
        for (const Field& f : t->fields)
            vec->push_back(defaultValue(f.type));
        return Value(std::move(vec));
    }
    case Kind::StaticArray: {
        auto vec = std::make_shared<ValueVec>();
        const int64_t n = t->high - t->low + 1;
        vec->reserve(size_t(n));
        for (int64_t i = 0; i < n; ++i)
            vec->push_back(defaultValue(t->elem));
        return Value(std::move(vec));
    }
    case Kind::DynArray:
    case Kind::Nil: return Value(ArrayRef());
    case Kind::Variant:
    case Kind::Void: return Value();
    }
    return Value();
}

Value copyValue(const Value& v, const Type* t)
{
    if (!t->isValueAggregate())
        return v;
    const ArrayRef& src = v.arr();
    auto vec = std::make_shared<ValueVec>();
    vec->reserve(src->size());
    for (size_t i = 0; i < src->size(); ++i) {
        const Type* et = t->kind == Kind::Record ? t->fields[i].type : t->elem;
        vec->push_back(copyValue((*src)[i], et));
    }
    return Value(std::move(vec));
}

void clearManaged(Value& v, const Type* t)
{
    switch (t->kind) {
    case Kind::AnsiString:
    case Kind::WideString:
    case Kind::DynArray:
    case Kind::Variant: v = defaultValue(t); break;
    case Kind::Record:
    case Kind::StaticArray:
        for (size_t i = 0; i < v.arr()->size(); ++i)
            clearManaged((*v.arr())[i], t->kind == Kind::Record ? t->fields[i].type : t->elem);
        break;
    default: break;
    }
}

int64_t wrapOrdinal(int64_t v, const Type* t)
{
    switch (t->kind) {
    case Kind::Integer:
        switch (t->size) {
        case 1: return t->isSigned ? int64_t(int8_t(v)) : int64_t(uint8_t(v));
        case 2: return t->isSigned ? int64_t(int16_t(v)) : int64_t(uint16_t(v));
        case 4: return t->isSigned ? int64_t(int32_t(v)) : int64_t(uint32_t(v));
        default: return v;
        }
    case Kind::Boolean: return v != 0 ? 1 : 0;
    case Kind::Char: return int64_t(uint8_t(v));
    case Kind::WideChar: return int64_t(uint16_t(v));
    default: return v;
    }
}

bool sameType(const Type* a, const Type* b)
{
    if (a == b)
        return true;
    if (a->kind != b->kind)
        return false;
    switch (a->kind) {
    case Kind::Integer: return a->size == b->size && a->isSigned == b->isSigned;
    case Kind::Float: return a->floatKind == b->floatKind;
    case Kind::DynArray: return sameType(a->elem, b->elem);
    case Kind::Set:
        return a->elem == b->elem || (a->elem->kind == b->elem->kind && a->elem->kind != Kind::Enum);
    case Kind::Enum:
    case Kind::Record:
    case Kind::StaticArray: return false;
    default: return true;
    }
}

} // namespace script
