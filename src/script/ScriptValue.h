#pragma once

#include <QByteArray>
#include <QString>

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace script {

struct Value;
using ValueVec = std::vector<Value>;
using SetBits = std::bitset<256>;
using ArrayRef = std::shared_ptr<ValueVec>;

/// One script value. The compiler knows every static type, so the kind held is implied by it;
/// only Variant values and the elements of "array of const" are told apart by the tag.
/// Ordinals (integers, Boolean, characters, enumerations) are int64, every real type is double,
/// String is UTF-8 bytes, WideString is UTF-16. Records and static arrays are vectors copied on
/// assignment; dynamic arrays share their vector, as the language does. A var parameter's slot
/// holds a pointer to the caller's variable.
///
/// Every member is always a valid object, so copies and moves are the members' own and the
/// optimiser can see that nothing is read uninitialised; the empty string, byte string and
/// array members cost a null check to destroy.
struct Value
{
    enum class Tag : uint8_t { Empty, Int, Float, Ref, Wide, Ansi, Array, Set };

    Value() noexcept = default;
    Value(int64_t i) noexcept : m_tag(Tag::Int), m_i(i) {}
    Value(double d) noexcept : m_tag(Tag::Float), m_f(d) {}
    Value(QString s) noexcept : m_tag(Tag::Wide), m_w(std::move(s)) {}
    Value(QByteArray s) noexcept : m_tag(Tag::Ansi), m_a(std::move(s)) {}
    Value(ArrayRef a) noexcept : m_tag(Tag::Array), m_arr(std::move(a)) {}
    Value(const SetBits& s) : m_tag(Tag::Set), m_set(s) {}
    static Value reference(Value* target) noexcept
    {
        Value v;
        v.m_tag = Tag::Ref;
        v.m_ref = target;
        return v;
    }

    Value(const Value& other) = default;
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other)
    {
        if (this != &other) {
            Value copy(other); // `other` may live inside this value's own array
            *this = std::move(copy);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            Value taken(std::move(other)); // `other` may live inside this value's own array
            assignFrom(std::move(taken));
        }
        return *this;
    }

    int64_t i() const { return m_i; }
    double f() const { return m_f; }
    const QString& w() const { return m_w; }
    const QByteArray& a() const { return m_a; }
    const ArrayRef& arr() const { return m_arr; }
    const SetBits& set() const { return *m_set.bits; }
    QString& w() { return m_w; }
    QByteArray& a() { return m_a; }
    ArrayRef& arr() { return m_arr; }
    SetBits& set() { return *m_set.bits; }

    Tag tag() const { return m_tag; }
    bool isInt() const { return m_tag == Tag::Int; }
    bool isFloat() const { return m_tag == Tag::Float; }
    bool isWide() const { return m_tag == Tag::Wide; }
    bool isAnsi() const { return m_tag == Tag::Ansi; }
    bool isEmpty() const { return m_tag == Tag::Empty; }

    /// The variable a var parameter slot points to, or this value itself.
    Value& deref() { return m_tag == Tag::Ref ? *m_ref : *this; }

private:
    /// A set's bits, boxed so that a value stays small, copied when the value is.
    struct SetBox
    {
        SetBox() noexcept = default;
        explicit SetBox(const SetBits& s) : bits(std::make_unique<SetBits>(s)) {}
        SetBox(const SetBox& other) : bits(other.bits ? std::make_unique<SetBits>(*other.bits) : nullptr) {}
        SetBox(SetBox&&) noexcept = default;
        SetBox& operator=(SetBox&&) noexcept = default;
        SetBox& operator=(const SetBox&) = delete;
        std::unique_ptr<SetBits> bits;
    };

    void assignFrom(Value&& other) noexcept
    {
        m_tag = other.m_tag;
        m_i = other.m_i;
        m_w = std::move(other.m_w);
        m_a = std::move(other.m_a);
        m_arr = std::move(other.m_arr);
        m_set = std::move(other.m_set);
    }

    Tag m_tag = Tag::Empty;
    union
    {
        int64_t m_i = 0;
        double m_f;
        Value* m_ref;
    };
    QString m_w;
    QByteArray m_a;
    ArrayRef m_arr;
    SetBox m_set;
};

} // namespace script
