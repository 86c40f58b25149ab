#pragma once
// The layout of the main window as data: controls, speed buttons and menu,
// read top to bottom in the order in which they are created.

#include <QColor>
#include <QFont>
#include <QObject>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// The fonts of the windows, by the names the layout gives them.
enum class FontName {
    System13,                // window font: push buttons
    System13Bold,            // check boxes, status labels
    System13BoldUnderlined,  // the "Zwischenablage" caption
    System12Bold,            // guide text of the help window
    MsSansSerif11Bold,       // labels and OK button of the About window
    CourierNew15,            // text area and number field
    Arial21Bold,             // the "Zahl:" label
};

// The font of that name: pixel heights as at 96 dpi, resolved by fontconfig.
QFont makeFont(FontName name);

// Teal, the colour of the main window's captions.
inline const QColor Teal{0, 128, 128};

enum class ControlKind {
    Label,
    Bevel,
    TextArea,
    Panel,
    CheckBox,
    NumberField,
    PushButton
};

// One control of the main window; parent nullptr means the window's client area.
struct ControlRow {
    const char *name;
    ControlKind kind;
    const char *parent;
    int left, top, width, height;
    const char *text;  // UTF-8
    FontName font;
    QColor color;
    const char *hint;  // nullptr: no hint
};

// One speed button of the speed bar; disabledPicture nullptr: the toolkit draws the disabled look.
struct SpeedButtonRow {
    int left;
    const char *name;
    const char *hint;  // nullptr: none (ToClipBoardButton's hint comes from the start-up)
    const char *picture;
    const char *disabledPicture;
};

// One item of a drop-down menu; caption "-" is a separator, shortcut nullptr: none.
struct MenuItemRow {
    const char *name;
    const char *caption;   // UTF-8, "&" marks the accelerator
    const char *shortcut;  // shown right-aligned, e.g. "Strg+X"
};

// One drop-down menu of the menu bar with its items.
struct MenuRow {
    const char *name;
    const char *caption;
    std::span<const MenuItemRow> items;
};

// The controls of the main window in creation order (later ones lie above earlier ones).
std::span<const ControlRow> mainWindowControls();
// The seven speed buttons, left to right.
std::span<const SpeedButtonRow> speedButtons();
// The two labels right of the speed buttons.
std::span<const ControlRow> speedBarLabels();
// The main menu, left to right.
std::span<const MenuRow> mainMenu();

// A fault of the layout tables, found while the window is built: a name that no
// row gives, a row of another kind than the window expects, or a name given
// twice. Its message names the control; the start-up ends with it.
class LayoutError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The objects built from one layout table, by their design names, from which
// the window takes each control it keeps once, typed.
class BuiltControls {
public:
    // Adds an object under its object name; raises LayoutError when the name is empty or already taken.
    void add(QObject *object);

    // The object of that name as a T; raises LayoutError with the name when there is none or it is no T.
    template <class T>
    T *take(std::string_view name) const
    {
        QObject *object = find(name);
        T *typed = qobject_cast<T *>(object);
        if (typed == nullptr)
            throw LayoutError("layout: control \"" + std::string(name) + "\" is a " +
                              object->metaObject()->className() + ", not a " + T::staticMetaObject.className());
        return typed;
    }

private:
    QObject *find(std::string_view name) const;

    std::map<std::string, QObject *, std::less<>> objects_;
};

// Size of the main window's client area below the menu bar.
inline constexpr int ClientWidth = 632;
inline constexpr int ClientHeight = 434;
// Edge length of a speed button and its top within the speed bar.
inline constexpr int SpeedButtonSize = 25;
inline constexpr int SpeedButtonTop = 8;

}  // namespace app

class QWidget;
class QIcon;

namespace app {

// Moves a top-level window so that its frame is centred on its screen.
void centreOnScreen(QWidget *window);

// The green check mark of the OK buttons, with its normal and disabled look.
QIcon checkMarkIcon();

}  // namespace app
