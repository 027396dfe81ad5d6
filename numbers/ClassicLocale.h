#pragma once

#include <locale.h>

// The "C" locale as an object of its own, for the C library's conversions
// between numbers and texts: they then read and write "." and plain digits
// whatever the process-wide locale or the thread's locale is.
locale_t ClassicLocale();

// Makes ClassicLocale() the calling thread's locale for its lifetime (for the
// C library functions that take no locale argument, such as snprintf), then
// puts the thread's own locale back.
class ClassicLocaleScope {
public:
    ClassicLocaleScope();
    ~ClassicLocaleScope();
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    locale_t saved_;
};
