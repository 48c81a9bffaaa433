#pragma once

#include "runtime/testing/scripted_dialogs.h"

#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace random_clicks {

using runtime::testing::Box;

// What a window shows: the text of every label and list by control name, and which of them are
// results (the labels inside a frame).
struct Snapshot {
    std::map<QString, QString> texts;
    std::set<QString> results;
};

Snapshot snapshot(const QWidget& window);

// What a program promises of every click.
struct Promises {
    std::set<QString> errorTitles; // the boxes that end a click without a result
    bool resultInBox;              // a result is shown in a message box, not in a label
};

// One click as the user met it: the window before and after, every box in order, and whether the user
// cancelled the last input box.
struct Click {
    Snapshot before;
    Snapshot after;
    std::vector<Box> boxes;
    bool cancelled = false;
};

// The promises the click broke; empty when it kept them all:
// - nothing shows "inf", "nan" or "-0.00" (or -0), in a label, a list or a box;
// - a message in the middle of a click is a refusal, followed by the same question again;
// - a Cancel ends the click at once and leaves the window as it was;
// - a click ends in at most one box, and one that fails in exactly one error box, the window
//   keeping what it showed (or emptying it, where the window's design says so);
// - a click that is neither cancelled nor failed shows a result.
std::vector<std::string> brokenPromises(const Click& click, const Promises& promises);

} // namespace random_clicks
