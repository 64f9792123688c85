#pragma once

#include <QString>

namespace os {

/// A shared library of the program directory, loaded at run time with its symbols kept to itself.
class Library
{
public:
    Library() = default;
    ~Library() { unload(); }
    Q_DISABLE_COPY_MOVE(Library)

    /// Frees an earlier load first. "fellick.dll" stands for this system's "libfellick.so".
    bool load(const QString& name);
    void unload();
    bool isLoaded() const { return m_handle != nullptr; }

    /// Looks an entry point up by name; false, with a null pointer, when the library lacks it.
    template <typename Function>
    bool resolve(Function*& function, const char* name) const
    {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;

    void* m_handle = nullptr;
};

} // namespace os
