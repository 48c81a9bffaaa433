#pragma once

#include <QLocale>

namespace runtime::testing {

// Shows numbers as under the given locale for as long as it lives, then as under C again: the
// locale every test starts in (see test_main.cpp).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(QLocale::c()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

} // namespace runtime::testing
