#pragma once

#include "runtime/ui/design.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// One function of the menu: its option caption, the window that computes it, the help file that
// explains it, and that window's design, whose name F1 finds the help file by. A design is built when
// asked for, so that the menu opens without building every window's. The program's composition root
// lists them in menu order.
using OpenWindow = std::function<std::unique_ptr<QDialog>(const runtime::ClickPolicy&)>;
using DesignOf = std::function<runtime::WindowDesign()>;

struct MenuFunction {
    const char* caption;
    const char* helpFile;
    OpenWindow openWindow;
    DesignOf design;
};

} // namespace rivokal
