#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// One of the twelve functions of the menu: its option caption, the window that computes it and the
// help file that explains it. The program's composition root lists them in menu order.
struct MenuFunction {
    const char* caption;
    const char* helpFile;
    std::function<std::unique_ptr<QDialog>(const runtime::ClickPolicy&)> openWindow;
};

} // namespace rivokal
