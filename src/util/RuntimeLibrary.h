#pragma once

/// A shared library opened by its soname when it is first needed rather than by the
/// loader at start-up: a run that reads no TIFF tag or hash pays nothing for those
/// libraries and their own dependencies. The library stays open for the life of the
/// process, so the functions taken from it stay valid.
class RuntimeLibrary
{
public:
    /// Throws MorvaneError naming the library and the loader's reason when it is missing.
    explicit RuntimeLibrary(const char* soname);

    /// The named function, of the type the library's header declares (RUNTIME_FUNCTION
    /// spells both from the name). Throws MorvaneError when the library lacks it: an older
    /// version than the one built against.
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    const char* m_soname;
    void* m_handle;
};

/// A function of a RuntimeLibrary by the name its header declares: RUNTIME_FUNCTION(library, TIFFClose).
#define RUNTIME_FUNCTION(library, name) (library).function<decltype(name)>(#name)
