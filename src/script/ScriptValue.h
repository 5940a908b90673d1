#pragma once

#include <QByteArray>
#include <QString>

#include <bitset>
#include <cstdint>
#include <memory>
#include <new>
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
/// A hand-made tagged union rather than std::variant: values are made and dropped on every
/// step of a script, and numbers must cost nothing to destroy.
struct Value
{
    enum class Tag : uint8_t { Empty, Int, Float, Ref, Wide, Ansi, Array, Set };

    Value() noexcept : m_tag(Tag::Empty), m_i(0) {}
    Value(int64_t i) noexcept : m_tag(Tag::Int), m_i(i) {}
    Value(double d) noexcept : m_tag(Tag::Float), m_f(d) {}
    Value(QString s) noexcept : m_tag(Tag::Wide) { new (&m_w) QString(std::move(s)); }
    Value(QByteArray s) noexcept : m_tag(Tag::Ansi) { new (&m_a) QByteArray(std::move(s)); }
    Value(ArrayRef a) noexcept : m_tag(Tag::Array) { new (&m_arr) ArrayRef(std::move(a)); }
    Value(const SetBits& s) : m_tag(Tag::Set), m_set(new SetBits(s)) {}
    static Value reference(Value* target) noexcept
    {
        Value v;
        v.m_tag = Tag::Ref;
        v.m_ref = target;
        return v;
    }

    Value(const Value& other) { copyFrom(other); }
    Value(Value&& other) noexcept { moveFrom(other); }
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
            destroy();
            moveFrom(taken);
        }
        return *this;
    }
    ~Value() { destroy(); }

    int64_t i() const { return m_i; }
    double f() const { return m_f; }
    const QString& w() const { return m_w; }
    const QByteArray& a() const { return m_a; }
    const ArrayRef& arr() const { return m_arr; }
    const SetBits& set() const { return *m_set; }
    QString& w() { return m_w; }
    QByteArray& a() { return m_a; }
    ArrayRef& arr() { return m_arr; }
    SetBits& set() { return *m_set; }

    Tag tag() const { return m_tag; }
    bool isInt() const { return m_tag == Tag::Int; }
    bool isFloat() const { return m_tag == Tag::Float; }
    bool isWide() const { return m_tag == Tag::Wide; }
    bool isAnsi() const { return m_tag == Tag::Ansi; }
    bool isEmpty() const { return m_tag == Tag::Empty; }

    /// The variable a var parameter slot points to, or this value itself.
    Value& deref() { return m_tag == Tag::Ref ? *m_ref : *this; }

private:
    void destroy() noexcept
    {
        switch (m_tag) {
        case Tag::Wide: m_w.~QString(); break;
        case Tag::Ansi: m_a.~QByteArray(); break;
        case Tag::Array: m_arr.~ArrayRef(); break;
        case Tag::Set: delete m_set; break;
        default: break;
        }
        m_tag = Tag::Empty;
    }
    void copyFrom(const Value& other)
    {
        m_tag = other.m_tag;
        switch (other.m_tag) {
        case Tag::Wide: new (&m_w) QString(other.m_w); break;
        case Tag::Ansi: new (&m_a) QByteArray(other.m_a); break;
        case Tag::Array: new (&m_arr) ArrayRef(other.m_arr); break;
        case Tag::Set: m_set = new SetBits(*other.m_set); break;
        default: m_i = other.m_i; break;
        }
    }
    void moveFrom(Value& other) noexcept
    {
        m_tag = other.m_tag;
        switch (other.m_tag) {
        case Tag::Wide: new (&m_w) QString(std::move(other.m_w)); break;
        case Tag::Ansi: new (&m_a) QByteArray(std::move(other.m_a)); break;
        case Tag::Array: new (&m_arr) ArrayRef(std::move(other.m_arr)); break;
        case Tag::Set:
            m_set = other.m_set;
            other.m_tag = Tag::Empty;
            return;
        default: m_i = other.m_i; return;
        }
        other.destroy();
    }

    Tag m_tag;
    union
    {
        int64_t m_i;
        double m_f;
        Value* m_ref;
        SetBits* m_set;
        QString m_w;
        QByteArray m_a;
        ArrayRef m_arr;
    };
};

} // namespace script
