#pragma once

#include <QChar>

// The two signs numbers are written with under the locale the program runs in (QLocale(), the
// system's unless a test sets another), shared by the grammar and the number texts.
namespace runtime {

struct NumberSigns {
    QChar decimal; // the decimal sign shown
    QChar group;   // the group sign, null under a locale that groups nothing

    // Under a locale with no group sign both '.' and ',' are decimal signs, since a Latin keyboard
    // types one and a Greek one the other.
    bool isDecimal(QChar c) const { return group.isNull() ? c == u'.' || c == u',' : c == decimal; }
};

// Greek (',' and '.') and English ('.' and ',') group; every other locale, C among them, groups
// nothing and shows ',' where it writes one, else '.' (a sign of its own, Arabic's say, is not one
// the grammar reads, and a shown number must read back).
NumberSigns numberSigns();

} // namespace runtime
