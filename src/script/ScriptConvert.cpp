#include "script/ScriptConvert.h"

#include "script/ScriptNodes.h"
#include "util/MorvaneError.h"

#include <cmath>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace script {

double roundToFloatKind(double v, FloatKind kind)
{
    switch (kind) {
    case FloatKind::Single: return double(float(v));
    case FloatKind::Currency: return std::nearbyint(v * 10000.0) / 10000.0;
    default: return v;
    }
}

Value toVariant(Value v, const Type* from)
{
    switch (from->kind) {
    case Kind::Char: return Value(QByteArray(1, char(v.i())));
    case Kind::WideChar: return Value(QString(QChar(char16_t(v.i()))));
    default: return v;
    }
}

QString floatToText(double v)
{
    if (std::isnan(v))
        return u"NAN"_s;
    if (std::isinf(v))
        return v > 0 ? u"INF"_s : u"-INF"_s;
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e < 0)
        return s;
    // 1e+20 reads 1E20, 1e-05 reads 1E-5.
    QString mantissa = s.left(e);
    QString exponent = s.mid(e + 1);
    QString sign;
    if (exponent.startsWith(u'-'))
        sign = u"-"_s;
    exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return mantissa + u'E' + sign + exponent;
}

QString variantText(const Value& v)
{
    if (v.isInt())
        return QString::number(v.i());
    if (v.isFloat())
        return floatToText(v.f());
    if (v.isWide())
        return v.w();
    if (v.isAnsi())
        return QString::fromUtf8(v.a());
    return QString();
}

namespace {

double variantNumber(const Value& v)
{
    if (v.isInt())
        return double(v.i());
    if (v.isFloat())
        return v.f();
    if (v.isEmpty())
        return 0;
    bool ok = false;
    const double d = variantText(v).trimmed().toDouble(&ok);
    if (!ok)
        raise(u"Could not convert variant of value '%1' to a number"_s.arg(variantText(v)));
    return d;
}

} // namespace

int compareVariants(const Value& a, const Value& b)
{
    const bool aText = a.isWide() || a.isAnsi();
    const bool bText = b.isWide() || b.isAnsi();
    if (aText && bText) {
        const QString x = variantText(a), y = variantText(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.isInt() && b.isInt())
        return a.i() < b.i() ? -1 : (a.i() > b.i() ? 1 : 0);
    const double x = variantNumber(a), y = variantNumber(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

Value variantTo(const Value& v, const Type* t)
{
    switch (t->kind) {
    case Kind::Integer:
    case Kind::Boolean:
    case Kind::Enum:
        if (v.isInt())
            return Value(wrapOrdinal(v.i(), t));
        return Value(wrapOrdinal(int64_t(std::llround(variantNumber(v))), t));
    case Kind::Char:
    case Kind::WideChar: {
        if (v.isInt())
            return Value(wrapOrdinal(v.i(), t));
        const QString s = variantText(v);
        if (s.size() != 1)
            raise(u"Could not convert variant of value '%1' to a character"_s.arg(s));
        return Value(int64_t(s[0].unicode()));
    }
    case Kind::Float: return Value(roundToFloatKind(variantNumber(v), t->floatKind));
    case Kind::AnsiString: return Value(variantText(v).toUtf8());
    case Kind::WideString: return Value(variantText(v));
    case Kind::Variant: return v;
    default: raise(u"Could not convert a variant to %1"_s.arg(typeName(t)));
    }
}

void callHost(const NativeFn& fn, NativeCall& call)
{
    if (!fn)
        raise(u"Routine is not bound"_s);
    try {
        fn(call);
    } catch (const MorvaneError& e) {
        raise(e.message());
    } catch (const std::bad_alloc&) {
        raise(ErrorKind::OutOfMemory, u"Out of memory"_s);
    } catch (const std::length_error&) {
        raise(ErrorKind::OutOfMemory, u"Out of memory"_s);
    }
}

} // namespace script
