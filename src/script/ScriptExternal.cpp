#include "script/ScriptExternal.h"

#include "script/ScriptExecutor.h"

#include <QMutex>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <ffi.h>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

enum class CType { Void, S8, U8, S16, U16, S32, U32, S64, U64, Float, Double, AnsiText, WideText };

// Libraries stay open for the process, shared by every program that uses them.
QMutex& libraryLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, void*>& libraries()
{
    static QHash<QString, void*> open;
    return open;
}

void* openLibrary(const QString& name, QString& error)
{
    QMutexLocker locker(&libraryLock());
    if (void* h = libraries().value(name))
        return h;
    void* h = dlopen(name.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        error = u"Cannot load library '%1': %2"_s.arg(name, QString::fromUtf8(why ? why : "unknown error"));
        return nullptr;
    }
    libraries().insert(name, h);
    return h;
}

thread_local int g_lastError = 0;

bool cTypeOf(const Type* t, CType& out)
{
    switch (t->kind) {
    case Kind::Integer:
        switch (t->size) {
        case 1: out = t->isSigned ? CType::S8 : CType::U8; return true;
        case 2: out = t->isSigned ? CType::S16 : CType::U16; return true;
        case 4: out = t->isSigned ? CType::S32 : CType::U32; return true;
        default: out = t->isSigned ? CType::S64 : CType::U64; return true;
        }
    case Kind::Boolean:
    case Kind::Char:
    case Kind::Enum: out = CType::U8; return true;
    case Kind::WideChar: out = CType::U16; return true;
    case Kind::Float:
        if (t->floatKind == FloatKind::Currency)
            return false;
        out = t->floatKind == FloatKind::Single ? CType::Float : CType::Double;
        return true;
    case Kind::AnsiString: out = CType::AnsiText; return true;
    case Kind::WideString: out = CType::WideText; return true;
    default: return false;
    }
}

ffi_type* ffiType(CType t)
{
    switch (t) {
    case CType::Void: return &ffi_type_void;
    case CType::S8: return &ffi_type_sint8;
    case CType::U8: return &ffi_type_uint8;
    case CType::S16: return &ffi_type_sint16;
    case CType::U16: return &ffi_type_uint16;
    case CType::S32: return &ffi_type_sint32;
    case CType::U32: return &ffi_type_uint32;
    case CType::S64: return &ffi_type_sint64;
    case CType::U64: return &ffi_type_uint64;
    case CType::Float: return &ffi_type_float;
    case CType::Double: return &ffi_type_double;
    case CType::AnsiText:
    case CType::WideText: return &ffi_type_pointer;
    }
    return &ffi_type_void;
}

// One argument's storage for the call: every kind in one slot.
union Slot
{
    int64_t i;
    uint64_t u;
    float f;
    double d;
    const void* p;
};

struct ExternalRoutine
{
    QString library, symbol;
    bool byRef[32] = {};
    std::vector<CType> params;
    CType result = CType::Void;
    std::vector<ffi_type*> ffiParams;
    ffi_cif cif{};
    void* function = nullptr;
    QMutex resolveLock;

    bool resolve(QString& error)
    {
        QMutexLocker locker(&resolveLock);
        if (function)
            return true;
        void* h = openLibrary(library, error);
        if (!h)
            return false;
        dlerror();
        void* f = dlsym(h, symbol.toUtf8().constData());
        if (!f) {
            error = u"Routine '%1' not found in library '%2'"_s.arg(symbol, library);
            return false;
        }
        function = f;
        return true;
    }

    void call(NativeCall& c)
    {
        QString error;
        if (!resolve(error))
            raise(error);
        const size_t n = params.size();
        std::vector<Slot> slots(n);
        std::vector<void*> argPtrs(n);
        std::vector<QByteArray> ansi(n);
        std::vector<QString> wide(n);
        std::vector<Slot> refs(n);
        for (size_t k = 0; k < n; ++k) {
            Value& v = c.arg(int(k));
            Slot& s = byRef[k] ? refs[k] : slots[k];
            switch (params[k]) {
            case CType::Float: s.f = float(v.f()); break;
            case CType::Double: s.d = v.f(); break;
            case CType::AnsiText:
                ansi[k] = v.a();
                s.p = ansi[k].constData();
                break;
            case CType::WideText:
                wide[k] = v.w();
                s.p = wide[k].utf16();
                break;
            default: s.i = v.i(); break;
            }
            if (byRef[k]) {
                slots[k].p = &refs[k];
                argPtrs[k] = &slots[k].p;
            } else {
                argPtrs[k] = &slots[k];
            }
        }
        Slot ret{};
        ffi_arg wideRet = 0;
        errno = 0;
        const bool small = result != CType::Float && result != CType::Double && result != CType::Void
                           && result != CType::AnsiText && result != CType::WideText && result != CType::S64
                           && result != CType::U64;
        ffi_call(&cif, FFI_FN(function), small ? static_cast<void*>(&wideRet) : static_cast<void*>(&ret),
                 argPtrs.data());
        g_lastError = errno;
        for (size_t k = 0; k < n; ++k) {
            if (!byRef[k])
                continue;
            Value& v = c.arg(int(k));
            switch (params[k]) {
            case CType::Float: v = Value(double(refs[k].f)); break;
            case CType::Double: v = Value(refs[k].d); break;
            case CType::S8: v = Value(int64_t(int8_t(refs[k].i))); break;
            case CType::U8: v = Value(int64_t(uint8_t(refs[k].i))); break;
            case CType::S16: v = Value(int64_t(int16_t(refs[k].i))); break;
            case CType::U16: v = Value(int64_t(uint16_t(refs[k].i))); break;
            case CType::S32: v = Value(int64_t(int32_t(refs[k].i))); break;
            case CType::U32: v = Value(int64_t(uint32_t(refs[k].i))); break;
            default: v = Value(refs[k].i); break;
            }
        }
        switch (result) {
        case CType::Void: break;
        case CType::S8: c.result = Value(int64_t(int8_t(wideRet))); break;
        case CType::U8: c.result = Value(int64_t(uint8_t(wideRet))); break;
        case CType::S16: c.result = Value(int64_t(int16_t(wideRet))); break;
        case CType::U16: c.result = Value(int64_t(uint16_t(wideRet))); break;
        case CType::S32: c.result = Value(int64_t(int32_t(wideRet))); break;
        case CType::U32: c.result = Value(int64_t(uint32_t(wideRet))); break;
        case CType::S64:
        case CType::U64: c.result = Value(ret.i); break;
        case CType::Float: c.result = Value(double(ret.f)); break;
        case CType::Double: c.result = Value(ret.d); break;
        case CType::AnsiText: c.result = Value(QByteArray(static_cast<const char*>(ret.p))); break;
        case CType::WideText:
            c.result = Value(ret.p ? QString::fromUtf16(static_cast<const char16_t*>(ret.p)) : QString());
            break;
        }
    }
};

} // namespace

NativeFn externalRoutine(const Signature& sig, const QString& clause, QString& error)
{
    const QStringList words = clause.split(u' ', Qt::SkipEmptyParts);
    const qsizetype at = words.isEmpty() ? -1 : words[0].lastIndexOf(u'@');
    if (at <= 0 || at == words[0].size() - 1) {
        error = u"External clause must read 'name@library', not '%1'"_s.arg(clause);
        return {};
    }
    auto routine = std::make_shared<ExternalRoutine>();
    routine->symbol = words[0].left(at);
    routine->library = words[0].mid(at + 1);
    bool delayLoad = false;
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString w = words[k].toUpper();
        if (w == u"DELAYLOAD"_s)
            delayLoad = true;
        else if (w != u"STDCALL"_s && w != u"CDECL"_s && w != u"REGISTER"_s && w != u"PASCAL"_s) {
            error = u"Unknown calling convention '%1' in the external clause"_s.arg(words[k]);
            return {};
        }
    }
    if (sig.params.size() > std::size(routine->byRef)) {
        error = u"Too many parameters for an external routine"_s;
        return {};
    }
    for (size_t k = 0; k < sig.params.size(); ++k) {
        const Param& p = sig.params[k];
        CType t;
        if (!cTypeOf(p.type, t) || (p.byRef() && (t == CType::AnsiText || t == CType::WideText))) {
            error = u"Parameter '%1' of type %2 cannot be passed to an external routine"_s.arg(
                p.name, typeName(p.type));
            return {};
        }
        routine->params.push_back(t);
        routine->byRef[k] = p.byRef();
        routine->ffiParams.push_back(p.byRef() ? &ffi_type_pointer : ffiType(t));
    }
    if (sig.result && !cTypeOf(sig.result, routine->result)) {
        error = u"An external routine cannot return %1"_s.arg(typeName(sig.result));
        return {};
    }
    if (ffi_prep_cif(&routine->cif, FFI_DEFAULT_ABI, unsigned(routine->params.size()),
                     ffiType(routine->result), routine->ffiParams.data())
        != FFI_OK) {
        error = u"Cannot prepare the call of '%1'"_s.arg(routine->symbol);
        return {};
    }
    if (!delayLoad && !routine->resolve(error))
        return {};
    return [routine](NativeCall& c) { routine->call(c); };
}

void registerExternalSupport(ScriptExecutor& executor)
{
    // Compiled programs keep the addresses of the routines they found, so libraries stay loaded
    // for the process; unloading one is accepted and does nothing.
    executor.registerRoutine(u"UNLOADDLL"_s, [](NativeCall&) {});
    executor.registerRoutine(u"DLLGETLASTERROR"_s,
                             [](NativeCall& c) { c.result = Value(int64_t(g_lastError)); });
}

} // namespace script
