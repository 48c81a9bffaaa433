#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// One function of the menu: its option caption, the window that computes it, the help file that
// explains it, and the name of that window's design, which F1 finds the help file by. The program's
// composition root lists them in menu order.
using OpenWindow = std::function<std::unique_ptr<QDialog>(const runtime::ClickPolicy&)>;

struct MenuFunction {
    const char* caption;
    const char* helpFile;
    OpenWindow openWindow;
    QString window;
};

} // namespace rivokal
