/*
 * Picks the decimal and group signs from Qt's default locale, which numberSigns reads afresh on
 * each call, so the signs change as soon as followNumericLocale replaces that default.
 */
#include "runtime/numbers/signs.h"

namespace runtime {

NumberSigns numberSigns()
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    // Qt gives C the English signs, yet C groups nothing.
    if (locale.language() == QLocale::C || (decimal != u"." && decimal != u",")) {
        return {u'.', QChar(), true};
    }
    const QChar other = decimal == u"." ? u',' : u'.';
    return {decimal.front(), locale.groupSeparator() == other ? other : QChar(), false};
}

QLocale numericLocale(const QProcessEnvironment& environment)
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = environment.value(QString::fromLatin1(name));
        // A variable set to nothing is passed over like an unset one, so an empty LC_ALL leaves
        // the choice to LC_NUMERIC.
        if (!value.isEmpty()) {
            return QLocale(value);
        }
    }
    return QLocale::c();
}

void followNumericLocale()
{
    QLocale::setDefault(numericLocale(QProcessEnvironment::systemEnvironment()));
}

} // namespace runtime
