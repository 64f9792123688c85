#include "platform/os/library.h"

#include "platform/os/program.h"

#include <QFile>

#include <dlfcn.h>

namespace os {

bool Library::load(const QString& name)
{
    unload();
    const QLatin1String ending(".dll");
    const QString file =
        name.endsWith(ending, Qt::CaseInsensitive) ? "lib" + name.chopped(ending.size()).toLower() + ".so" : name;
    m_handle = dlopen(QFile::encodeName(programFile(file)).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        qDebug("%s", dlerror());
    return isLoaded();
}

void Library::unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void* Library::symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

} // namespace os
