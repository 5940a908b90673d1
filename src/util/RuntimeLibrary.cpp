#include "util/RuntimeLibrary.h"

#include "util/MorvaneError.h"

#include <QCoreApplication>

#include <dlfcn.h>

RuntimeLibrary::RuntimeLibrary(const char* soname)
    : m_soname(soname), m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        throw MorvaneError(
            QCoreApplication::translate("RuntimeLibrary", "Не удаётся загрузить библиотеку %1: %2")
                .arg(QString::fromLocal8Bit(soname), QString::fromLocal8Bit(dlerror())));
}

void* RuntimeLibrary::address(const char* name) const
{
    void* found = dlsym(m_handle, name);
    if (!found)
        throw MorvaneError(QCoreApplication::translate("RuntimeLibrary",
                                                       "В библиотеке %1 нет функции %2: библиотека старше, "
                                                       "чем нужно программе")
                               .arg(QString::fromLocal8Bit(m_soname), QString::fromLocal8Bit(name)));
    return found;
}
