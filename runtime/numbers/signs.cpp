/*
 * Chooses the signs by the default locale's language, not its territory, and reads that locale on
 * each call.
 */
#include "runtime/numbers/signs.h"

#include <QLocale>

namespace runtime {

NumberSigns numberSigns()
{
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Greek:
        return {u',', u'.'};
    case QLocale::English:
        return {u'.', u','};
    default:
        return {locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.', QChar()};
    }
}

} // namespace runtime
