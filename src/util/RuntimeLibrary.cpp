#include "util/RuntimeLibrary.h"

#include "util/MorvaneError.h"

#include <dlfcn.h>

using namespace Qt::Literals::StringLiterals;

RuntimeLibrary::RuntimeLibrary(const char* soname)
    : m_soname(soname), m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        throw MorvaneError(u"The library %1 cannot be loaded: %2"_s.arg(QString::fromLocal8Bit(soname),
                                                                        QString::fromLocal8Bit(dlerror())));
}

void* RuntimeLibrary::address(const char* name) const
{
    void* found = dlsym(m_handle, name);
    if (!found)
        throw MorvaneError(u"The library %1 has no %2: it is older than the program needs"_s.arg(
            QString::fromLocal8Bit(m_soname), QString::fromLocal8Bit(name)));
    return found;
}
