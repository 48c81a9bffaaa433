/*
 * Plays the user for code that opens dialogs: a test queues steps beforehand, and each input box,
 * save dialog, print dialog or modal window takes the front step of the queue for its kind. The
 * queues are separate, so the order between kinds is not checked, while message boxes need no
 * step. Boxes are recorded as they are shown, for the test to compare afterwards.
 */
#include "runtime/testing/scripted_dialogs.h"

#include <QDialog>
#include <QPrinter>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Stands in the global namespace, where QString is, so that GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace runtime::testing {
namespace {

// The next step of a script; a dialog the script did not expect fails the test and gets none.
template <typename Step> std::optional<Step> takeNext(std::deque<Step>& script, const std::string& unexpected)
{
    // ADD_FAILURE does not end the test, so the caller still needs a result it can go on with.
    if (script.empty()) {
        ADD_FAILURE() << unexpected;
        return std::nullopt;
    }
    Step step = std::move(script.front());
    script.pop_front();
    return step;
}

} // namespace

Box message(const QString& prompt, MessageStyle style, const QString& title)
{
    return {Box::Kind::Message, prompt, title, style};
}

Box input(const QString& prompt, const QString& title)
{
    // Every input box gets the same style, so comparing two with == depends on prompt and title
    // alone.
    return {Box::Kind::Input, prompt, title, MessageStyle::Plain};
}

void PrintTo(const Box& box, std::ostream* out)
{
    *out << (box.kind == Box::Kind::Message ? "message" : "input") << "(\"" << box.prompt.toStdString()
         << "\", title \"" << box.title.toStdString() << "\"";
    if (box.kind == Box::Kind::Message) {
        *out << ", style " << static_cast<int>(box.style);
    }
    *out << ")";
}

ScriptedDialogs& ScriptedDialogs::answer(const QString& text)
{
    m_answers.emplace_back(text);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answers(const QStringList& texts)
{
    for (const QString& text : texts) {
        answer(text);
    }
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancel()
{
    // A cancel takes a place in the queue: after answer("5").cancel(), the first box gets "5" and
    // the second is cancelled.
    m_answers.emplace_back(std::nullopt);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::inWindow(std::function<void(QDialog&)> user)
{
    m_windows.push_back(std::move(user));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::saveAs(const QString& path)
{
    m_saves.emplace_back(path);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelSave()
{
    m_saves.emplace_back(std::nullopt);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::printTo(const QString& path)
{
    m_printouts.emplace_back(path);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelPrint()
{
    m_printouts.emplace_back(std::nullopt);
    return *this;
}

std::vector<Box> ScriptedDialogs::messages() const
{
    std::vector<Box> shown;
    for (const Box& box : m_boxes) {
        if (box.kind == Box::Kind::Message) {
            shown.push_back(box);
        }
    }
    return shown;
}

void ScriptedDialogs::message(const QString& prompt, MessageStyle style, const QString& title)
{
    // Unqualified, the name would find this member instead of the free function that builds the
    // Box.
    m_boxes.push_back(testing::message(prompt, style, title));
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title)
{
    m_boxes.push_back(testing::input(prompt, title));
    // The outer optional is empty when the script has run out, the inner one for a queued cancel;
    // value_or turns both into a cancelled box.
    return takeNext(m_answers, "unexpected input box \"" + prompt.toStdString() + "\"")
        .value_or(std::nullopt);
}

void ScriptedDialogs::showModally(QDialog& window)
{
    // show() returns at once, unlike exec(), so the callback can act on the open window.
    window.show();
    if (const auto user = takeNext(m_windows, "unexpected window " + window.objectName().toStdString())) {
        (*user)(window);
    }
    window.close();
}

std::optional<QString>
ScriptedDialogs::saveFileName(const QString& title, const std::vector<FileKind>&, const QString& proposedName)
{
    m_proposedNames.push_back(proposedName);
    return takeNext(m_saves, "unexpected save dialog \"" + title.toStdString() + "\"").value_or(std::nullopt);
}

// A print to a file gets the page and resolution that Qt's printer gives one.
PrintResult ScriptedDialogs::print(const Printout& printout)
{
    const std::optional<QString> path =
        takeNext(m_printouts, "unexpected print dialog").value_or(std::nullopt);
    if (!path) {
        return PrintResult::Cancelled;
    }
    // Supplies only the page layout and resolution; the path goes straight to toFile().
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printout.toFile(*path, printer.pageLayout(), printer.resolution());
    return PrintResult::Printed;
}

} // namespace runtime::testing
