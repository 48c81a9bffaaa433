#pragma once

#include <QChar>
#include <QLocale>
#include <QProcessEnvironment>

// The two signs numbers are written with under the locale the program runs in (QLocale(), which the
// programs set to the numeric locale and a test to the locale it checks), shared by the grammar and
// the number texts.
namespace runtime {

struct NumberSigns {
    QChar decimal;    // the decimal sign shown
    QChar group;      // the group sign, null under a locale that groups nothing
    bool eitherPoint; // '.' and ',' are both decimal signs

    bool isDecimal(QChar c) const { return eitherPoint ? c == u'.' || c == u',' : c == decimal; }
};

// A locale whose decimal sign is '.' or ',' and whose group sign is the other (Greek, German,
// English ...) has both. One whose group sign is something else (a space or an apostrophe: French,
// Swiss) has its decimal sign alone, and the other of '.'/',' is no number there. C, and a locale
// whose decimal sign is neither (Arabic), group nothing, show '.' and read '.' and ',' both as the
// decimal sign: a Latin keyboard types one and a Greek one the other.
NumberSigns numberSigns();

// The locale the desktop writes numbers in: that of LC_ALL, else LC_NUMERIC, else LANG, the order in
// which QLocale::system() takes its numbers; the language of the messages plays no part, so a Greek
// interface over German numbers reads 15.000 as fifteen thousand.
QLocale numericLocale(const QProcessEnvironment& environment);

// From now on numbers are read and shown under the numeric locale of this process's environment.
void followNumericLocale();

} // namespace runtime
