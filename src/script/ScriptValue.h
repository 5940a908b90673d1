#pragma once

#include <QByteArray>
#include <QString>

#include <bitset>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace script {

struct Value;
using ValueVec = std::vector<Value>;
using SetBits = std::bitset<256>;
using ArrayRef = std::shared_ptr<ValueVec>;

/// One script value. The compiler knows every static type, so the alternative held is implied by
/// it; only Variant values and the elements of "array of const" are told apart by the tag.
/// Ordinals (integers, Boolean, characters, enumerations) are int64, every real type is double,
/// String is UTF-8 bytes, WideString is UTF-16. Records and static arrays are vectors copied on
/// assignment; dynamic arrays share their vector, as the language does. A var parameter's slot
/// holds a pointer to the caller's variable.
struct Value
{
    std::variant<std::monostate, int64_t, double, QString, QByteArray, ArrayRef, SetBits, Value*> v;

    Value() = default;
    Value(int64_t i) : v(i) {}
    Value(double d) : v(d) {}
    Value(QString s) : v(std::move(s)) {}
    Value(QByteArray s) : v(std::move(s)) {}
    Value(ArrayRef a) : v(std::move(a)) {}
    Value(SetBits s) : v(s) {}

    int64_t i() const { return *std::get_if<int64_t>(&v); }
    double f() const { return *std::get_if<double>(&v); }
    const QString& w() const { return *std::get_if<QString>(&v); }
    const QByteArray& a() const { return *std::get_if<QByteArray>(&v); }
    const ArrayRef& arr() const { return *std::get_if<ArrayRef>(&v); }
    const SetBits& set() const { return *std::get_if<SetBits>(&v); }
    QString& w() { return *std::get_if<QString>(&v); }
    QByteArray& a() { return *std::get_if<QByteArray>(&v); }
    ArrayRef& arr() { return *std::get_if<ArrayRef>(&v); }
    SetBits& set() { return *std::get_if<SetBits>(&v); }

    bool isInt() const { return std::holds_alternative<int64_t>(v); }
    bool isFloat() const { return std::holds_alternative<double>(v); }
    bool isWide() const { return std::holds_alternative<QString>(v); }
    bool isAnsi() const { return std::holds_alternative<QByteArray>(v); }
    bool isEmpty() const { return std::holds_alternative<std::monostate>(v); }

    /// The variable a var parameter slot points to, or this value itself.
    Value& deref()
    {
        if (Value** p = std::get_if<Value*>(&v))
            return **p;
        return *this;
    }
};

} // namespace script
