#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Windows are data: a design table gives the window and one row per control, in twips
// (1/15 of a logical pixel), with places relative to the container. The Form builder turns it into
// widgets; no window writes layout code of its own.
namespace runtime {

// A Table shows a model its window gives it; a Picture is drawn by its window. Neither shows its
// caption: it is their accessible name, as it is a ListBox's when its design gives one. An Area holds
// controls as a frame does, without a border or a caption, and scrolls them into view when they do not
// fit its height. A DateBox is a text box of one date with a calendar button; it opens empty, and its
// caption names the button. A ComboBox is a text box with a drop-down of values its window gives; its
// caption is its text at opening, as a TextBox's is. A CheckBox is set or cleared beside its caption.
enum class ControlKind {
    Label,
    TextBox,
    Button,
    OptionButton,
    Frame,
    ListBox,
    Table,
    Picture,
    Area,
    DateBox,
    ComboBox,
    CheckBox
};

// Every design font is "MS Sans Serif", shown in Liberation Sans (designFont); a size in points and
// a weight.
struct FontDesign {
    double points = 8.25;
    bool bold = false;
};

namespace fonts {
inline constexpr FontDesign standard{8.25, false};
inline constexpr FontDesign bold825{8.25, true};
inline constexpr FontDesign regular975{9.75, false};
inline constexpr FontDesign bold975{9.75, true};
inline constexpr FontDesign regular12{12, false};
inline constexpr FontDesign bold12{12, true};
} // namespace fonts

using Rgb = std::uint32_t;

// The system colours the designs name, fixed so that a dark desktop theme cannot hide the text.
namespace colours {
inline constexpr Rgb windowFrame = 0x000000;         // system colour 6
inline constexpr Rgb highlight = 0x0078D7;           // system colour 13
inline constexpr Rgb inactiveCaptionText = 0xD4D0C8; // system colour 19
inline constexpr Rgb infoBackground = 0xFFFFE1;      // system colour 24
} // namespace colours

// How a control meets a resized container: the shares of the container's growth (or shrinking) that
// move its left and top edges and that add to its width and height, from 0 (none) to 1 (all of it).
// Fixed keeps its place and size; Grows keeps its distances to the container's right and bottom edges;
// {.top = 1} keeps a button at the same distance from the bottom. Controls side by side share one
// growth: a table that takes 0.65 of it beside a chart that moves by 0.65 and takes the other 0.35
// keep the gap between them and the margin on the right.
struct Anchor {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static const Anchor Fixed;
    static const Anchor Grows;

    friend bool operator==(const Anchor&, const Anchor&) = default;
};

inline constexpr Anchor Anchor::Fixed{};
inline constexpr Anchor Anchor::Grows{0, 0, 1, 1};

struct ControlDesign {
    ControlKind kind;
    QString name;    // a member of a control array carries its index: "Option1(3)"
    QString caption; // a label without one shows what the program writes there
    int left, top, width, height;
    FontDesign font = fonts::standard;
    QString container = {};             // the frame or area that holds the control; empty: the window
    std::optional<Rgb> background = {}; // none: the container's
    std::optional<Rgb> foreground = {}; // none: black
    Anchor anchor = Anchor::Fixed;
    QString group = {}; // options of one group name are one exclusive group, whatever frames hold them;
                        // empty: the options of the container
};

enum class WindowStyle {
    Sizable,  // an ordinary window, never smaller than its design or its minimumHeight
    Fixed,    // fixed size, as the designs are pixel-exact
    NoMinMax, // fixed size, with a close box but no minimise or maximise button
};

enum class Placement { CentreOfScreen, WindowSystem };

struct WindowDesign {
    QString name;
    QString caption;
    int width, height; // client area, twips
    Rgb background;
    WindowStyle style;
    Placement placement;
    std::vector<ControlDesign> controls;
    std::vector<QString> tabOrder; // every control that takes the focus, in keyboard order
    QString focus;                 // the control with the focus when the window opens
    QString enterButton = {};      // the button that Enter in a text box presses; empty: none
    int minimumHeight = 0;         // a sizable window's least client height, twips; 0: its height
};

// Twips to logical pixels.
constexpr int pixels(int twips)
{
    return (twips + 7) / 15;
}

} // namespace runtime
