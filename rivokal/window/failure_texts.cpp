/*
 * Supplies the Greek texts for failures, refusals and standard buttons. showRefusal takes its
 * style and title from failureTexts, so a change there also changes the refusal boxes.
 */
#include "rivokal/window/failure_texts.h"

#include "runtime/ui/dialogs.h"

namespace rivokal {

runtime::FailureTexts failureTexts()
{
    // The values are matched to the fields by position, and most are strings, so two swapped lines
    // would still compile and show the wrong message.
    return {
        runtime::MessageStyle::Critical,
        QStringLiteral("Σφάλμα υπολογισμού"),
        QStringLiteral("Δεν υπάρχει αποτέλεσμα για τις τιμές που εισάγατε"),
        QStringLiteral("Το αποτέλεσμα είναι πολύ μεγάλο για να υπολογιστεί"),
        QStringLiteral("Μη επιτρεπτή τιμή"),
        QStringLiteral("Πρέπει να εισάγετε αριθμητική ποσότητα"),
        QStringLiteral("Πρέπει να εισάγετε αριθμητική ποσότητα"),
    };
}

void showRefusal(const QString& why, runtime::Dialogs& dialogs)
{
    const runtime::FailureTexts texts = failureTexts();
    dialogs.message(why, texts.style, texts.refusalTitle);
}

runtime::StandardWords standardWords()
{
    return {QStringLiteral("Εντάξει"),
            QStringLiteral("Άκυρο"),
            QStringLiteral("Αντιγραφή"),
            QStringLiteral("Αντιγραφή αριθμού"),
            QStringLiteral("Το κείμενο είναι πολύ μεγάλο για αριθμό"),
            runtime::MessageStyle::Critical};
}

} // namespace rivokal
