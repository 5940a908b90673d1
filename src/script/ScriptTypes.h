#pragma once

#include "script/ScriptValue.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

namespace script {

enum class Kind {
    Void,
    Integer,
    Boolean,
    Char,
    WideChar,
    Enum,
    Float,
    AnsiString,
    WideString,
    Set,
    Record,
    StaticArray,
    DynArray,
    Variant,
    Nil,
};

enum class FloatKind { Single, Double, Extended, Currency };

struct Type;

struct Field
{
    QString name;
    const Type* type;
};

/// A static type. Ordinal types carry their range; integers their size and sign, so that stores
/// wrap in the declared size.
struct Type
{
    Kind kind = Kind::Void;
    QString name;
    int size = 0; // bytes, for SizeOf and integer wrapping
    bool isSigned = true;
    int64_t low = 0, high = 0; // ordinal range; bounds of a static array
    FloatKind floatKind = FloatKind::Double;
    const Type* elem = nullptr;  // array element, set element
    const Type* index = nullptr; // index type of a static array
    QStringList enumNames;
    std::vector<Field> fields;
    bool openArray = false; // the "array of T" of a parameter
    bool arrayOfConst = false;

    bool isOrdinal() const
    {
        return kind == Kind::Integer || kind == Kind::Boolean || kind == Kind::Char || kind == Kind::WideChar
               || kind == Kind::Enum;
    }
    bool isString() const { return kind == Kind::AnsiString || kind == Kind::WideString; }
    bool isNumeric() const { return kind == Kind::Integer || kind == Kind::Float; }
    bool isValueAggregate() const { return kind == Kind::Record || kind == Kind::StaticArray; }
    int fieldIndex(const QString& upperName) const;
};

/// Owns every type of one program; the built-in types are created first.
class TypeTable
{
public:
    TypeTable();

    const Type* add(Type t);
    const Type* builtin(const QString& upperName) const;

    const Type *tVoid, *tInteger, *tInt64, *tCardinal, *tByte, *tWord, *tShortInt, *tSmallInt;
    const Type *tBoolean, *tChar, *tWideChar, *tDouble, *tExtended, *tSingle, *tCurrency;
    const Type *tAnsi, *tWide, *tVariant, *tNil, *tDateTime, *tStringsArray, *tArrayOfConst;
    const Type* tUInt64;

private:
    std::deque<Type> m_types;
    std::vector<std::pair<QString, const Type*>> m_names;
};

QString typeName(const Type* t);
Value defaultValue(const Type* t);
/// A copy with value semantics for records and static arrays (nested ones too).
Value copyValue(const Value& v, const Type* t);
/// Empties the strings, dynamic arrays and variants in a variable, nested ones too: what an out
/// parameter starts with. Other values stay.
void clearManaged(Value& v, const Type* t);
/// Wraps an integer into the declared size of an ordinal type.
int64_t wrapOrdinal(int64_t v, const Type* t);
bool sameType(const Type* a, const Type* b);

} // namespace script
