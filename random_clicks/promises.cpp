/*
 * Judges one click by comparing what the window showed before and after it and by walking the
 * boxes that came up in between. A snapshot keeps the texts of labels and list boxes by object
 * name and marks the labels inside a group box as results. The check first goes through the texts
 * and the boxes, then treats the click as cancelled, failed or completed, each with its own rules.
 * Breaches are collected as sentences rather than stopping at the first, so one click can report
 * several.
 */
#include "random_clicks/promises.h"

#include "runtime/ui/list_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace random_clicks {
namespace {

// A number that went wrong on the way to the screen; "-0" only where no digit or point follows.
const QRegularExpression wrongNumber(QStringLiteral(R"(\b(inf|nan)\b|-0(\.0+)?(?![0-9.]))"),
                                     QRegularExpression::CaseInsensitiveOption);

std::string quoted(const QString& text)
{
    return '"' + text.left(120).toStdString() + '"';
}

// A result is a label inside a frame ("Αποτέλεσμα"), however deep: it may lie in a scroll area there.
bool insideFrame(const QWidget& control)
{
    // The walk ends at the window itself, so only a group box between the label and its window
    // counts.
    for (const QWidget* around = control.parentWidget(); around && !around->isWindow();
         around = around->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(around)) {
            return true;
        }
    }
    return false;
}

// Each text must be unchanged or empty now: "5" may become "", but not "6". The lookup throws for
// a filled control that the first snapshot lacks, so both snapshots must come from the same
// window.
bool keptOrEmptied(const Snapshot& before, const Snapshot& after)
{
    for (const auto& [name, text] : after.texts) {
        if (!text.isEmpty() && before.texts.at(name) != text) {
            return false;
        }
    }
    return true;
}

} // namespace

Snapshot snapshot(const QWidget& window)
{
    Snapshot shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // The object name is the key, so controls need distinct names within a window; a second
        // one of the same name would replace the first.
        shown.texts[label->objectName()] = label->text();
        if (insideFrame(*label)) {
            shown.results.insert(label->objectName());
        }
    }
    for (const runtime::ListBox* list : window.findChildren<runtime::ListBox*>()) {
        shown.texts[list->objectName()] = list->lines().join(u'\n');
    }
    return shown;
}

std::vector<std::string> brokenPromises(const Click& click, const Promises& promises)
{
    std::vector<std::string> broken;
    for (const auto& [name, text] : click.after.texts) {
        if (wrongNumber.match(text).hasMatch()) {
            broken.push_back(name.toStdString() + " shows " + quoted(text));
        }
    }
    const std::vector<Box>& boxes = click.boxes;
    const Box* asked = nullptr;
    for (std::size_t at = 0; at < boxes.size(); ++at) {
        const Box& box = boxes[at];
        if (box.kind == Box::Kind::Input) {
            asked = &box;
            continue;
        }
        if (wrongNumber.match(box.prompt).hasMatch()) {
            broken.push_back("a box shows " + quoted(box.prompt));
        }
        // A message before the last box must stand between two inputs with the same prompt. Input
        // A, message, input A passes; input A, message, input B is reported, and so is an early
        // message with no question before it.
        const bool last = at + 1 == boxes.size();
        if (!last &&
            (!asked || boxes[at + 1].kind != Box::Kind::Input || boxes[at + 1].prompt != asked->prompt)) {
            broken.push_back("the box " + quoted(box.prompt) + " is followed by another question or box");
        }
    }

    const bool endsInMessage = !boxes.empty() && boxes.back().kind == Box::Kind::Message;
    if (click.cancelled) {
        if (endsInMessage) {
            broken.push_back("a box after Cancel: " + quoted(boxes.back().prompt));
        }
        // Stricter than after an error: here even a text that was emptied counts as a change.
        if (click.after.texts != click.before.texts) {
            broken.push_back("Cancel changed the window");
        }
        // Returning here keeps a cancelled click from being reported for the result it could not
        // show.
        return broken;
    }
    // Only the title tells an error from another message, so the set must hold the exact titles
    // the program uses.
    const bool failed = endsInMessage && promises.errorTitles.count(boxes.back().title) > 0;
    if (failed && !keptOrEmptied(click.before, click.after)) {
        broken.push_back("the window changed under the error box " + quoted(boxes.back().prompt));
    }
    if (failed) {
        return broken;
    }
    if (promises.resultInBox && !endsInMessage) {
        broken.push_back("the click showed no box");
    }
    if (!promises.resultInBox) {
        // Failed clicks have already returned, so a message at the end here has a title outside
        // the error set.
        if (endsInMessage) {
            broken.push_back("a box that is no error ends the click: " + quoted(boxes.back().prompt));
        }
        bool shown = false;
        // One filled result is enough, since a window may leave some of its result labels empty.
        for (const QString& name : click.after.results) {
            shown = shown || !click.after.texts.at(name).isEmpty();
        }
        if (!shown) {
            broken.push_back("the click neither failed nor showed a result");
        }
    }
    return broken;
}

} // namespace random_clicks
