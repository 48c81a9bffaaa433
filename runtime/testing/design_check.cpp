/*
 * Checks a window design first as plain data and then as built widgets, and returns one line of
 * text for each problem found. The data checks cover names, containers, bounds, tab order, the
 * Enter button and the opening focus; any problem among them ends the work before a widget is
 * made. After that a Form is built, its captions are measured in each design font, and the window
 * is pictured before and under a dark desktop theme. Building widgets needs a running
 * QApplication.
 */
#include "runtime/testing/design_check.h"

#include "runtime/testing/dark_theme.h"
#include "runtime/ui/form.h"
#include "runtime/ui/look.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <set>

namespace runtime::testing {
namespace {

// A kind listed here must stand in the tab order exactly once, and a kind left out may not stand
// there at all, so a new control kind has to be placed deliberately.
bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::Button || kind == ControlKind::OptionButton ||
           kind == ControlKind::ListBox || kind == ControlKind::Table || kind == ControlKind::DateBox ||
           kind == ControlKind::ComboBox || kind == ControlKind::CheckBox;
}

// The pointer leads into design.controls and holds only while that list is unchanged. An empty
// name finds nothing, even if a control has no name, so an unset enterButton or focus counts as
// missing.
const ControlDesign* named(const WindowDesign& design, const QString& name)
{
    for (const ControlDesign& control : design.controls) {
        if (!name.isEmpty() && control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

// The size a caption needs when it wraps at `width` in the font.
QSize wrapped(const QFont& font, const QString& text, int width)
{
    // The height is left practically unbounded, so only the width forces breaks. A single word
    // wider than the width is not broken, and the result is then wider than asked, which is why
    // callers compare the width too.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, INT_MAX), Qt::TextWordWrap, text).size();
}

// The caption as its control shows it: a mnemonic marker is no character of it, but on a label that
// names no box it is.
QString shown(const ControlDesign& control, const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && !label->buddy()) {
        return control.caption;
    }
    QString caption = control.caption;
    // The character after the marker is kept: "&Save" becomes "Save", and "&&" becomes a single
    // "&".
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// Whether a caption fits its control as built when shown in the font.
bool fits(const ControlDesign& control, const QWidget& widget, const QFont& font)
{
    const QString caption = shown(control, widget);
    const QFontMetrics metrics(font);
    const QStyle& style = *widget.style();
    const int width = widget.width();
    const int height = widget.height();
    // Each kind is measured by the room its style leaves for text. Labels and option buttons may
    // wrap, so their wrapped height counts; buttons and check boxes must fit on one line.
    switch (control.kind) {
    case ControlKind::Label: {
        const QSize needed = wrapped(font, caption, width);
        return needed.width() <= width && needed.height() <= height;
    }
    case ControlKind::Button: {
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        return metrics.horizontalAdvance(caption) + 2 * margin <= width && metrics.height() <= height;
    }
    case ControlKind::OptionButton: {
        const int indicator = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget) +
                              style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
        // The caption wraps in what is left beside the indicator: with a width of 100 and 20 for
        // indicator and spacing, it has 80.
        const QSize needed = wrapped(font, caption, width - indicator);
        return needed.width() <= width - indicator && needed.height() <= height;
    }
    case ControlKind::CheckBox: {
        const int indicator = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) +
                              style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
        return metrics.horizontalAdvance(caption) + indicator <= width && metrics.height() <= height;
    }
    case ControlKind::Frame:
        // Only the width is tested, with one average character kept free on either side of the
        // title.
        return metrics.horizontalAdvance(caption) + 2 * metrics.averageCharWidth() <= width;
    case ControlKind::TextBox:
    case ControlKind::DateBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Table:
    case ControlKind::Picture:
    case ControlKind::Area:
        return true;
    }
    return true;
}

// Why a caption does not fit its control as built in every design family; empty when it does.
std::string clipped(const ControlDesign& control, const QWidget& widget)
{
    if (control.caption.isEmpty()) {
        return {};
    }
    std::string in;
    for (const char* family : designFamilies) {
        // A copy of the widget's own font, so size and weight stay as built and only the family
        // changes.
        QFont font = widget.font();
        font.setFamily(QString::fromLatin1(family));
        if (!fits(control, widget, font)) {
            in += (in.empty() ? " in " : " and in ") + std::string(family);
        }
    }
    return in.empty() ? std::string() : "caption of " + control.name.toStdString() + " is clipped" + in;
}

// The window as it is shown at opening.
QImage picture(const WindowDesign& design)
{
    // Each call builds a new window, so the picture takes the palettes in force at that moment.
    // The form is declared after the window and therefore destroyed before it.
    QWidget window;
    const Form form(window, design);
    window.show();
    return window.grab().toImage();
}

} // namespace

std::vector<std::string> designProblems(const WindowDesign& design)
{
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& text) {
        problems.push_back(design.name.toStdString() + ": " + text);
    };

    std::set<QString> names;
    for (const ControlDesign& control : design.controls) {
        const std::string name = control.name.toStdString();
        if (!names.insert(control.name).second) {
            problem("name " + name + " is used twice");
        }
        // Positions count from the container's corner, so the limits are the window's size unless
        // the control names a container.
        int width = design.width;
        int height = design.height;
        bool scrolls = false;
        if (!control.container.isEmpty()) {
            const ControlDesign* frame = named(design, control.container);
            if (!frame || (frame->kind != ControlKind::Frame && frame->kind != ControlKind::Area)) {
                problem(name + " lies in " + control.container.toStdString() + ", which is no frame");
                // Without a valid container there are no limits to compare with, so the bounds
                // test is skipped for this control.
                continue;
            }
            width = frame->width;
            height = frame->height;
            // An area scrolls what reaches below it into view.
            scrolls = frame->kind == ControlKind::Area;
        }
        // Touching the edge is allowed: left 80 and width 20 fit a width of 100, left 81 does not.
        // In an area only the lower limit is lifted.
        if (control.left < 0 || control.top < 0 || control.left + control.width > width ||
            (!scrolls && control.top + control.height > height)) {
            problem(name + " reaches outside its container");
        }
    }

    // A multiset keeps repeated stops, so a control listed twice counts 2 and is reported just
    // like one listed 0 times.
    std::multiset<QString> stops(design.tabOrder.begin(), design.tabOrder.end());
    for (const QString& stop : design.tabOrder) {
        const ControlDesign* control = named(design, stop);
        if (!control || !takesFocus(control->kind)) {
            problem("tab stop " + stop.toStdString() + " is no control that takes the focus");
        }
    }
    for (const ControlDesign& control : design.controls) {
        if (takesFocus(control.kind) && stops.count(control.name) != 1) {
            problem(control.name.toStdString() + " is not once in the tab order");
        }
        const bool typedInto = control.kind == ControlKind::TextBox || control.kind == ControlKind::DateBox ||
                               control.kind == ControlKind::ComboBox;
        if (typedInto && !named(design, design.enterButton)) {
            problem("Enter in " + control.name.toStdString() + " presses no button");
        }
    }
    if (!named(design, design.focus) || stops.count(design.focus) == 0) {
        problem("no control that takes the focus has it at opening");
    }
    // The steps below look controls up in the form by name and need the focus name to exist, so
    // they run only on a design that passed so far.
    if (!problems.empty()) {
        return problems;
    }

    for (const char* family : designFamilies) {
        // A family the machine lacks would be measured in whatever stands in for it.
        if (QFontInfo(QFont(QString::fromLatin1(family))).family() != QLatin1String(family)) {
            problem(std::string("the font ") + family + " is not installed, so no caption is measured in it");
        }
    }
    // This window is not shown; captions are measured against the sizes the form gave its widgets.
    QWidget window;
    const Form form(window, design);
    for (const ControlDesign& control : design.controls) {
        const std::string why = clipped(control, form.control(control.name));
        if (!why.empty()) {
            problem(why);
        }
    }
    // focusWidget names the child that was given the focus within the window, even while the
    // window is not active.
    if (window.focusWidget() != &form.control(design.focus)) {
        problem("the focus is not on " + design.focus.toStdString() + " at opening");
    }
    // This picture has to be taken before the dark theme object exists. The theme then lasts until
    // the function returns, so the second picture is built entirely under it, and a count of 0
    // means the design sets every colour it shows.
    const QImage asDesigned = picture(design);
    const DarkDesktopTheme dark;
    if (const long long changed = differentPixels(asDesigned, picture(design))) {
        problem(std::to_string(changed) + " pixels change under a dark desktop theme");
    }
    return problems;
}

} // namespace runtime::testing
