#include "ClassicLocale.h"

#include <new>

locale_t ClassicLocale()
{
    // Created once and kept for the whole run. Creating the "C" locale can
    // fail only for want of memory.
    static const locale_t classic = [] {
        const locale_t created = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (created == static_cast<locale_t>(nullptr))
            throw std::bad_alloc();
        return created;
    }();
    return classic;
}

ClassicLocaleScope::ClassicLocaleScope() : saved_(uselocale(ClassicLocale())) {}

ClassicLocaleScope::~ClassicLocaleScope()
{
    uselocale(saved_);
}
