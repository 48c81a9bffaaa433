#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace runtime {
class ClickPolicy;
}

namespace rivokal {

// One function of the menu: its option caption, the window that computes it and the
// help file that explains it. The program's composition root lists them in menu order.
using OpenWindow = std::function<std::unique_ptr<QDialog>(const runtime::ClickPolicy&)>;

struct MenuFunction {
    const char* caption;
    const char* helpFile;
    OpenWindow openWindow;
};

} // namespace rivokal
