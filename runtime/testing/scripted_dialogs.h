#pragma once

#include "runtime/ui/dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

// Texts in test failures read as text, not as bytes.
void PrintTo(const QString& text, std::ostream* out);

namespace runtime::testing {

// One box as the user saw it: a message box or an input box, with its prompt, title and style.
struct Box {
    enum class Kind { Message, Input };
    Kind kind;
    QString prompt;
    QString title;
    MessageStyle style = MessageStyle::Plain; // input boxes have none

    friend bool operator==(const Box&, const Box&) = default;
};

Box message(const QString& prompt, MessageStyle style, const QString& title);
Box input(const QString& prompt, const QString& title);
void PrintTo(const Box& box, std::ostream* out);

// Dialogs that answer from a script and record every box in order. An input box with no answer
// left in the script fails the test and is cancelled, so a test can never hang on a re-asked box.
class ScriptedDialogs : public Dialogs {
public:
    // Answers for the coming input boxes, in order.
    ScriptedDialogs& answer(const QString& text);
    ScriptedDialogs& answers(const QStringList& texts);
    ScriptedDialogs& cancel();
    // What the user does in the next window shown modally; the window is unloaded afterwards if the
    // callback left it open.
    ScriptedDialogs& inWindow(std::function<void(QDialog&)> user);
    // What the user chooses in the next save dialog: this path, or Cancel.
    ScriptedDialogs& saveAs(const QString& path);
    ScriptedDialogs& cancelSave();
    // What the user does in the next print dialog: prints to a PDF file at this path, or cancels.
    ScriptedDialogs& printTo(const QString& path);
    ScriptedDialogs& cancelPrint();

    const std::vector<Box>& boxes() const { return m_boxes; }
    std::vector<Box> messages() const;
    // The names the save dialogs proposed, in order.
    const QStringList& proposedNames() const { return m_proposedNames; }
    std::size_t answersLeft() const { return m_answers.size(); }
    void forget() { m_boxes.clear(); }

    void message(const QString& prompt, MessageStyle style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    void showModally(QDialog& window) override;
    std::optional<QString> saveFileName(const QString& title,
                                        const std::vector<FileKind>& kinds,
                                        const QString& proposedName) override;
    PrintResult print(const Printout& printout) override;

private:
    std::deque<std::optional<QString>> m_answers;
    std::deque<std::optional<QString>> m_saves;
    std::deque<std::optional<QString>> m_printouts;
    std::deque<std::function<void(QDialog&)>> m_windows;
    std::vector<Box> m_boxes;
    QStringList m_proposedNames;
};

} // namespace runtime::testing
