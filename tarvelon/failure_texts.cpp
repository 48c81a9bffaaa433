#include "tarvelon/failure_texts.h"

namespace tarvelon {

runtime::FailureTexts failureTexts()
{
    const QString title = QStringLiteral("Error!!!");
    // An overflow is one more calculation without a result: Tarvelon has one text for both.
    const QString noResult = QStringLiteral("Den iparxei apotelesma gia aytes tis times!");
    return {
        runtime::MessageStyle::Plain,
        title,
        noResult,
        noResult,
        title,
        QStringLiteral("Dose arithmo!"),
        QStringLiteral("Dose arithmo apo -32768 eos 32767!"),
    };
}

runtime::StandardWords standardWords()
{
    return {QStringLiteral("OK"),
            QStringLiteral("Cancel"),
            QStringLiteral("Copy"),
            QStringLiteral("Copy number"),
            QStringLiteral("To keimeno einai poly megalo gia arithmo!"),
            runtime::MessageStyle::Plain};
}

} // namespace tarvelon
