#include "rivokal/composition_root.h"
#include "rivokal/help/help_file.h"
#include "rivokal/testing/calculator_test.h"
#include "runtime/numbers/numbers.h"
#include "runtime/testing/scoped_locale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// A number as the help files write it, as Greek text does: thousands grouped with a point, the
// decimal comma; not the "1" of an ordinal "1ο".
const QString number = QStringLiteral(R"(-?(?:\d{1,3}(?:\.\d{3})+(?:,\d+)?|\d+(?:,\d+)?)(?!\w))");

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::UseUnicodePropertiesOption);
}

// What a date box takes in an example: day/month/year.
const QString date = QStringLiteral(R"(\d{1,2}/\d{1,2}/\d{4})");

// A help file's worked example: the line after "Παράδειγμα:" (and the lines after it while one ends
// with a comma) names boxes with their values (a number, or a date for a date box) and then gives the
// answers of the input boxes; the last number of the lines after it is the result. A box it does not
// name keeps what the window shows at opening, so a required box it forgets is refused.
struct Example {
    QString given;                             // what the example gives, a list's choice after its caption
    std::vector<std::optional<QString>> boxes; // the text to type into each box, if named
    QStringList answers;                       // the texts to answer the input boxes with
    QString result;
};

// The example of the lines, for the boxes of the window captioned so; nothing when there is none.
std::optional<Example> exampleOf(const QStringList& lines, const QStringList& captions)
{
    qsizetype at = lines.indexOf(QStringLiteral("Παράδειγμα:"));
    if (at < 0 || at + 2 >= lines.size()) {
        return std::nullopt;
    }
    QString given = lines[++at];
    while (given.trimmed().endsWith(u',') && at + 2 < lines.size()) {
        given += u' ' + lines[++at];
    }
    Example example;
    example.given = given;
    for (const QString& caption : captions) {
        const QRegularExpressionMatch named = pattern(QRegularExpression::escape(caption) +
                                                      QStringLiteral(R"(\s+()") + date + u'|' + number + u')')
                                                  .match(given);
        example.boxes.push_back(std::nullopt);
        if (named.hasMatch()) {
            example.boxes.back() = named.captured(1);
            given.remove(named.capturedStart(), named.capturedLength());
        }
    }
    for (const QRegularExpressionMatch& answer : pattern(number).globalMatch(given)) {
        example.answers << answer.captured();
    }
    const QString working = lines.mid(at + 1).join(u'\n');
    for (const QRegularExpressionMatch& found : pattern(number).globalMatch(working)) {
        example.result = found.captured();
    }
    return example;
}

// What a window gives as its result once it has computed: the label that took the focus as a listener
// hears it (which says all a window shows beside it), or every cell of the table that took it.
QString shownResult(const QWidget& window)
{
    const QWidget* focused = window.focusWidget();
    if (const auto* label = qobject_cast<const QLabel*>(focused)) {
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
    QStringList cells;
    if (const auto* table = qobject_cast<const QAbstractItemView*>(focused)) {
        const QAbstractItemModel& model = *table->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                cells << model.index(row, column).data().toString();
            }
        }
    }
    return cells.join(u'\t');
}

// The last number of a text, read as a value.
double lastNumber(const QString& text)
{
    QString last;
    for (const QRegularExpressionMatch& found : pattern(number).globalMatch(text)) {
        last = found.captured();
    }
    return runtime::parseDouble(last);
}

// Typed as written into its window on a Greek desktop, each help file's example gives the result the
// file states; each file says to type the number alone.
TEST(HelpExamples, GiveInTheirWindowTheResultTheFileStates)
{
    const runtime::testing::ScopedLocale greek{QLocale(QLocale::Greek, QLocale::Greece)};
    for (const rivokal::MenuFunction& function : rivokal::functions()) {
        runtime::testing::ScriptedDialogs dialogs;
        const runtime::ClickPolicy policy(dialogs, rivokal::failureTexts());
        const auto read = rivokal::readHelpLines(QStringLiteral(HELP_DIRECTORY "/") + function.helpFile);
        const QStringList* lines = std::get_if<QStringList>(&read);
        ASSERT_TRUE(lines) << function.helpFile;
        EXPECT_TRUE(lines->join(u' ').contains(QStringLiteral("χωρίς € ή %"))) << function.helpFile;
        const std::unique_ptr<QDialog> window = function.openWindow(policy);
        // Every box the window opens with that takes a text, in the design's order.
        std::vector<QLineEdit*> boxes;
        QStringList captions;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->isEnabled()) {
                boxes.push_back(box);
                captions << box->accessibleName();
            }
        }
        const std::optional<Example> example = exampleOf(*lines, captions);
        ASSERT_TRUE(example) << function.helpFile << " has an example";
        dialogs.answers(example->answers);
        for (std::size_t at = 0; at < boxes.size(); ++at) {
            if (const std::optional<QString>& text = example->boxes[at]) {
                boxes[at]->setText(*text);
            }
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            for (int item = 0; !list->isEditable() && item < list->count(); ++item) {
                if (example->given.contains(list->accessibleName() + u' ' + list->itemText(item))) {
                    list->setCurrentIndex(item);
                }
            }
        }
        window->findChild<QPushButton*>("Command1")->click();
        const QString shown = shownResult(*window);
        EXPECT_EQ(lastNumber(shown), runtime::parseDouble(example->result))
            << function.helpFile << ": " << shown.toStdString();
        EXPECT_EQ(dialogs.answersLeft(), 0U) << function.helpFile;
        EXPECT_TRUE(dialogs.messages().empty()) << function.helpFile;
    }
}

} // namespace
