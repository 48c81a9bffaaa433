#include "runtime/ui/form.h"

#include "runtime/ui/date_box.h"
#include "runtime/ui/drop_down.h"
#include "runtime/ui/focus_frame.h"
#include "runtime/ui/growth.h"
#include "runtime/ui/keyboard.h"
#include "runtime/ui/list_box.h"
#include "runtime/ui/look.h"
#include "runtime/ui/modal_block.h"
#include "runtime/ui/overflow.h"
#include "runtime/ui/palette.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/table.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

namespace runtime {
namespace {

// An option button whose caption wraps inside its box, as the designs' taller options expect.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The whole box selects, as in the designs, not only the caption's ink.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        option.text = caption;
        const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.drawItemText(textArea,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                             palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

QRect rectOf(const ControlDesign& control)
{
    return {pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height)};
}

// A control that shows no caption carries it as its accessible name.
QWidget* namedBy(const QString& caption, QWidget* control)
{
    control->setAccessibleName(caption);
    return control;
}

// An area whose controls scroll up and down when they do not fit it; the control that takes the focus
// inside, by Tab, a mnemonic or a click, is scrolled into view.
QScrollArea* scrollingArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(new QWidget);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now)) {
            area->ensureWidgetVisible(now);
        }
    });
    return area;
}

// What holds the controls of a container: a frame itself, or the scrolled content of an area.
QWidget& inside(QWidget& container)
{
    if (auto* area = qobject_cast<QScrollArea*>(&container)) {
        return *area->widget();
    }
    return container;
}

QWidget* create(const ControlDesign& control, QWidget* parent)
{
    const QString& caption = control.caption;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        // Whatever is typed or pasted is kept whole, so the number check sees all of it.
        box->setMaxLength(std::numeric_limits<int>::max());
        typeDecimalSignOnKeypad(*box);
        return box;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        pressOnEnter(*button);
        return button;
    }
    case ControlKind::OptionButton:
        return new OptionButton(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::ListBox:
        return new ListBox(parent);
    case ControlKind::Table:
        return namedBy(caption, new Table(parent));
    case ControlKind::Picture:
        return namedBy(caption, new Picture(parent));
    case ControlKind::Area:
        return namedBy(caption, scrollingArea(parent));
    case ControlKind::DateBox:
        return new DateBox(caption, parent);
    case ControlKind::ComboBox: {
        auto* box = new DropDown(parent);
        box->setEditable(true);
        // What is typed stays the box's text as typed: it is neither completed to a value of the
        // drop-down nor added to them.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setEditText(caption);
        box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        typeDecimalSignOnKeypad(*box->lineEdit());
        return box;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    }
    throw std::logic_error("unknown control kind");
}

// The row of a container by its name; none for the window, whose name no control carries.
const ControlDesign* containerRow(const WindowDesign& design, const QString& container)
{
    for (const ControlDesign& control : design.controls) {
        if (!container.isEmpty() && control.name == container) {
            return &control;
        }
    }
    return nullptr;
}

// What lies behind a control: its own background, or else its container's, up to the window's.
QColor areaOf(const WindowDesign& design, const ControlDesign& control)
{
    if (control.background && control.kind != ControlKind::Button) {
        return QColor::fromRgb(*control.background);
    }
    if (const ControlDesign* container = containerRow(design, control.container)) {
        return areaOf(design, *container);
    }
    return QColor::fromRgb(design.background);
}

// Controls of the same colours share one palette: Qt finds a copy of the palette a widget already
// has and stops there, instead of comparing and handing down every role to its children.
class SharedPalettes {
public:
    const QPalette& of(const QColor& area, const QColor& face, const std::optional<QColor>& text)
    {
        const Key key{area.rgb(), face.rgb(), text ? std::optional(text->rgb()) : std::nullopt};
        const auto found = m_palettes.find(key);
        return found != m_palettes.end()
                   ? found->second
                   : m_palettes.emplace(key, fixedPalette(area, face, text)).first->second;
    }

private:
    using Key = std::tuple<QRgb, QRgb, std::optional<QRgb>>;
    std::map<Key, QPalette> m_palettes;
};

// Every control gets the whole palette, so that no colour of the desktop theme reaches it.
void paint(QWidget& widget,
           const WindowDesign& design,
           const ControlDesign& control,
           SharedPalettes& palettes)
{
    const bool button = control.kind == ControlKind::Button;
    const QColor face = button && control.background ? QColor::fromRgb(*control.background) : standardFace;
    std::optional<QColor> text;
    if (control.foreground) {
        text = QColor::fromRgb(*control.foreground);
    }
    widget.setPalette(palettes.of(areaOf(design, control), face, text));
    if (control.background && !button) {
        // A push button draws its own face; the others fill their box with what lies behind them.
        widget.setBackgroundRole(QPalette::Window);
        widget.setAutoFillBackground(true);
    }
}

// The size of a container as designed: a frame's box, or the window's client area.
QSize designedSize(const WindowDesign& design, const QString& container)
{
    if (const ControlDesign* frame = containerRow(design, container)) {
        return {pixels(frame->width), pixels(frame->height)};
    }
    return {pixels(design.width), pixels(design.height)};
}

// How far down the controls of a container reach, in pixels.
int contentHeight(const WindowDesign& design, const QString& container)
{
    int bottom = 0;
    for (const ControlDesign& control : design.controls) {
        if (control.container == container) {
            bottom = std::max(bottom, pixels(control.top + control.height));
        }
    }
    return bottom;
}

// The label a text box belongs to: the nearest one on its left at the same top, in the same container.
const ControlDesign* labelBeside(const WindowDesign& design, const ControlDesign& box)
{
    const ControlDesign* nearest = nullptr;
    for (const ControlDesign& control : design.controls) {
        if (control.kind == ControlKind::Label && control.container == box.container &&
            control.top == box.top && control.left < box.left && (!nearest || control.left > nearest->left)) {
            nearest = &control;
        }
    }
    return nearest;
}

// What names a list: its own caption, its frame's caption, or else the label that ends nearest above it.
QString listName(const WindowDesign& design, const ControlDesign& list)
{
    if (!list.caption.isEmpty()) {
        return list.caption;
    }
    const ControlDesign* above = nullptr;
    for (const ControlDesign& control : design.controls) {
        if (!list.container.isEmpty() && control.kind == ControlKind::Frame &&
            control.name == list.container) {
            return control.caption;
        }
        const bool overlaps =
            control.left < list.left + list.width && list.left < control.left + control.width;
        if (control.kind == ControlKind::Label && control.container == list.container && overlaps &&
            control.top + control.height <= list.top && (!above || control.top > above->top)) {
            above = &control;
        }
    }
    return above ? above->caption : QString();
}

void placeAtCentreOfScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    }
}

void applyWindowStyle(QWidget& window, const WindowDesign& design)
{
    const QSize size(pixels(design.width), pixels(design.height));
    switch (design.style) {
    case WindowStyle::Sizable:
        window.setMinimumSize(size.width(),
                              design.minimumHeight > 0 ? pixels(design.minimumHeight) : size.height());
        window.resize(size);
        break;
    case WindowStyle::NoMinMax:
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window.setFixedSize(size);
        break;
    case WindowStyle::Fixed:
        window.setFixedSize(size);
        break;
    }
}

} // namespace

Form::Form(QWidget& window, WindowDesign design) : m_design(std::move(design))
{
    window.setObjectName(m_design.name);
    window.setWindowTitle(m_design.caption);
    applyWindowStyle(window, m_design);
    SharedPalettes palettes;
    window.setPalette(palettes.of(QColor::fromRgb(m_design.background), standardFace, std::nullopt));
    window.setAutoFillBackground(true);
    new ModalBlock(window);

    for (const ControlDesign& row : m_design.controls) {
        QWidget* parent = row.container.isEmpty() ? &window : &inside(control(row.container));
        QWidget* widget = create(row, parent);
        widget->setObjectName(row.name);
        widget->setGeometry(rectOf(row));
        widget->setFont(designFont(row.font));
        paint(*widget, m_design, row, palettes);
        m_controls.emplace(row.name, widget);
        QWidget* placed = widget;
        if (row.kind == ControlKind::Label && row.caption.isEmpty()) {
            placed = &scrollWhenOutgrown(static_cast<QLabel&>(*widget));
        }
        if (row.anchor != Anchor::Fixed) {
            growWithContainer(*placed, designedSize(m_design, row.container), row.anchor);
        }
        if (row.kind == ControlKind::OptionButton) {
            QButtonGroup*& group = m_groups[row.group.isEmpty() ? row.container : row.group];
            if (!group) {
                group = new QButtonGroup(&window);
            }
            group->addButton(static_cast<QRadioButton*>(widget), static_cast<int>(group->buttons().size()));
        }
    }
    for (const auto& [container, group] : m_groups) {
        selectWithArrows(*group);
    }
    for (const ControlDesign& row : m_design.controls) {
        if (row.kind == ControlKind::Area) {
            inside(control(row.name)).setMinimumHeight(contentHeight(m_design, row.name));
        }
    }

    for (const ControlDesign& row : m_design.controls) {
        if (row.kind == ControlKind::TextBox || row.kind == ControlKind::DateBox ||
            row.kind == ControlKind::ComboBox) {
            QWidget& box = control(row.name);
            QLineEdit& text = row.kind == ControlKind::ComboBox ? *control<QComboBox>(row.name).lineEdit()
                                                                : control<QLineEdit>(row.name);
            if (const ControlDesign* label = labelBeside(m_design, row)) {
                // A label names every box of its row; its Alt+letter reaches the first.
                QLabel& caption = control<QLabel>(label->name);
                if (!caption.buddy()) {
                    caption.setBuddy(&box);
                }
                // The label's mnemonic marker and closing colon are no part of the name a screen reader
                // speaks; a colon inside the caption is («Έλεγχος αντοχής: επιτόκιο +»).
                QString name = QString(label->caption).remove(u'&').trimmed();
                if (name.endsWith(u':')) {
                    name = name.chopped(1).trimmed();
                }
                box.setAccessibleName(name);
                text.setAccessibleName(name);
                if (row.kind == ControlKind::ComboBox && caption.buddy() != &box) {
                    // Qt names a drop-down to a screen reader by its value and leaves its name to the
                    // label whose buddy it is: past the row's first box, a label of its own, unseen.
                    auto* unseen = new QLabel(name, box.parentWidget());
                    unseen->hide();
                    unseen->setBuddy(&box);
                }
            }
            if (!m_design.enterButton.isEmpty()) {
                QPushButton& enter = control<QPushButton>(m_design.enterButton);
                if (row.kind == ControlKind::ComboBox) {
                    pressOnEnterIn(box, enter);
                } else {
                    QObject::connect(&text, &QLineEdit::returnPressed, &enter, &QPushButton::click);
                }
            }
        } else if (row.kind == ControlKind::ListBox) {
            control<ListBox>(row.name).setAccessibleName(listName(m_design, row));
        }
    }

    for (std::size_t at = 1; at < m_design.tabOrder.size(); ++at) {
        QWidget::setTabOrder(&control<QWidget>(m_design.tabOrder[at - 1]),
                             &control<QWidget>(m_design.tabOrder[at]));
    }
    if (m_design.placement == Placement::CentreOfScreen) {
        placeAtCentreOfScreen(window);
    }
    control<QWidget>(m_design.focus).setFocus(Qt::OtherFocusReason);
    ringFocus(window);
}

QWidget& Form::find(const QString& name, const QMetaObject& kind) const
{
    const auto found = m_controls.find(name);
    if (found != m_controls.end() && kind.cast(found->second)) {
        return *found->second;
    }
    throw std::logic_error("no control " + name.toStdString() + " in " + m_design.name.toStdString());
}

QButtonGroup& Form::options(const QString& containerOrGroup) const
{
    const auto group = m_groups.find(containerOrGroup);
    if (group == m_groups.end()) {
        throw std::logic_error("no options in " +
                               (containerOrGroup.isEmpty() ? m_design.name : containerOrGroup).toStdString());
    }
    return *group->second;
}

void clearOptions(QButtonGroup& group)
{
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(false);
    }
    group.setExclusive(true);
}

void unload(QWidget& window)
{
    window.close();
}

} // namespace runtime
