#include "app/layout.h"

#include "app/svg_icon.h"

#include <array>

namespace app {

QFont makeFont(FontName name)
{
    // The "System" and "MS Sans Serif" faces of the table are one bold
    // sans-serif face in three sizes: Liberation Sans, whose letters are as
    // wide as Arial's, so the captions fit the controls laid out for them.
    QFont font;
    switch (name) {
    case FontName::System13:
    case FontName::System13Bold:
    case FontName::System13BoldUnderlined:
    case FontName::System12Bold:
    case FontName::MsSansSerif11Bold:
        font = QFont(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
        break;
    case FontName::CourierNew15:
        font = QFont(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        // Set, not left open: an unset weight is taken from the bold window font.
        font.setBold(false);
        break;
    case FontName::Arial21Bold:
        font = QFont(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
        break;
    }
    switch (name) {
    case FontName::System13:
    case FontName::System13Bold:
    case FontName::System13BoldUnderlined:
        font.setPixelSize(13);
        break;
    case FontName::System12Bold:
        font.setPixelSize(12);
        break;
    case FontName::MsSansSerif11Bold:
        font.setPixelSize(11);
        break;
    case FontName::CourierNew15:
        font.setPixelSize(15);
        break;
    case FontName::Arial21Bold:
        font.setPixelSize(21);
        break;
    }
    font.setUnderline(name == FontName::System13BoldUnderlined);
    return font;
}

namespace {

using K = ControlKind;
using F = FontName;
const QColor Black{0, 0, 0};
const QColor Red{255, 0, 0};

// clang-format off
const std::array controls{
    //          name               kind           parent    left top  width height text                       font                        colour hint
    ControlRow{"Label2",          K::Label,       nullptr,   16,  64,  52,  24, "Zahl:",                      F::Arial21Bold,             Teal,  nullptr},
    ControlRow{"Bevel1",          K::Bevel,       nullptr,    0,  56, 633,  41, "",                           F::System13,                Black, nullptr},
    ControlRow{"Memo1",           K::TextArea,    nullptr,    8, 104, 385, 321, "",                           F::CourierNew15,            Black, nullptr},
    ControlRow{"Panel1",          K::Panel,       nullptr,  408, 120, 217,  97, "",                           F::System13,                Black, nullptr},
    ControlRow{"Label1",          K::Label,       "Panel1",   8,  16, 106,  16, "Zwischenablage",             F::System13BoldUnderlined,  Teal,  nullptr},
    ControlRow{"AutoLoad",        K::CheckBox,    "Panel1",  24,  40, 169,  17, "automatisch laden",          F::System13Bold,            Teal,
               "Text wird bei Wechsel automatisch aus Zwischenablage geladen"},
    ControlRow{"AutoSave",        K::CheckBox,    "Panel1",  24,  64, 177,  17, "automatisch speichern",      F::System13Bold,            Teal,
               "Text wird bei Wechsel automatisch in Zwischenablage kopiert"},
    ControlRow{"Speedbar",        K::Panel,       nullptr,    8,   8, 633,  41, "",                           F::System13,                Black, nullptr},
    ControlRow{"MaskEdit1",       K::NumberField, nullptr,   72,  64, 553,  25, "12'003'123'011",             F::CourierNew15,            Black, nullptr},
    ControlRow{"UmwandelnButton", K::PushButton,  nullptr,  424, 376, 177,  41, "Umwandeln",                  F::System13,                Black, nullptr},
    ControlRow{"BuZufall",        K::PushButton,  nullptr,  464, 232,  89,  33, "Zufall",                     F::System13,                Black, nullptr},
};

const std::array speedBar{
    //             left name                   hint                                  picture                                   disabled picture
    SpeedButtonRow{  8, "LoadButton",          "Text aus Datei laden",               ":/icons/load.svg",         ":/icons/load-disabled.svg"},
    SpeedButtonRow{ 48, "SaveButton",          "Text in Datei speichern",            ":/icons/save.svg",         ":/icons/save-disabled.svg"},
    SpeedButtonRow{128, "DruckDialogButton",   "Drucker einstellen",                 ":/icons/printer-setup.svg", nullptr},
    SpeedButtonRow{160, "DruckButton",         "Text bzw. markierten Text drucken",  ":/icons/print.svg",        nullptr},
    SpeedButtonRow{232, "LoeschenButton",      nullptr,                              ":/icons/delete.svg",       ":/icons/delete-disabled.svg"},
    SpeedButtonRow{280, "FromClipBoardButton", "Text von Zwischenablage laden",      ":/icons/from-clipboard.svg", ":/icons/from-clipboard-disabled.svg"},
    SpeedButtonRow{312, "ToClipBoardButton",   nullptr,                              ":/icons/to-clipboard.svg", ":/icons/to-clipboard-disabled.svg"},
};

const std::array speedBarLabelRows{
    ControlRow{"ClipboarChangedLabel",  K::Label, "Speedbar", 360, 16,  4, 16, " ",    F::System13Bold, Red, nullptr},
    ControlRow{"ClipboardChangedLabel", K::Label, "Speedbar", 376, 16, 16, 16, "    ", F::System13Bold, Red, nullptr},
};

const std::array dateiItems{
    MenuItemRow{"DateiNeu",            "&Neu",                    nullptr},
    MenuItemRow{"DateiOeffnen",        "Ö&ffnen...",              nullptr},
    MenuItemRow{"DateiSpeichern",      "&Speichern",              nullptr},
    MenuItemRow{"DateiSpeichernunter", "Speichern &unter...",     nullptr},
    MenuItemRow{"N6",                  "-",                       nullptr},
    MenuItemRow{"DateiDrucken",        "&Drucken...",             nullptr},
    MenuItemRow{"DateiDruckerDialog",  "Drucker&einrichtung...",  nullptr},
    MenuItemRow{"N5",                  "-",                       nullptr},
    MenuItemRow{"DateiBeenden",        "&Beenden",                nullptr},
};

const std::array bearbeitenItems{
    MenuItemRow{"BearbeitenAusschneiden",  "&Ausschneiden",               "Strg+X"},
    MenuItemRow{"BearbeitenKopieren",      "&Kopieren",                   "Strg+C"},
    MenuItemRow{"BearbeitenEinfuegen",     "&Einfügen",                   "Strg+V"},
    MenuItemRow{"N1",                      "-",                           nullptr},
    MenuItemRow{"BearbeitenFromClipboard", "Aus Zwischenablage einfügen", nullptr},
    MenuItemRow{"BearbeitenToClipboard",   "In Zwischenablage kopieren",  nullptr},
};

const std::array hilfeItems{
    MenuItemRow{"HilfeKurzanleitung", "Kurzanleitung", nullptr},
    MenuItemRow{"HilfeInfo",          "Inf&o ...",     nullptr},
};

const std::array menus{
    MenuRow{"Datei2",     "&Datei",      dateiItems},
    MenuRow{"Bearbeiten", "&Bearbeiten", bearbeitenItems},
    MenuRow{"Hilfe",      "&Hilfe",      hilfeItems},
};
// clang-format on

}  // namespace

std::span<const ControlRow> mainWindowControls()
{
    return controls;
}
std::span<const SpeedButtonRow> speedButtons()
{
    return speedBar;
}
std::span<const ControlRow> speedBarLabels()
{
    return speedBarLabelRows;
}
std::span<const MenuRow> mainMenu()
{
    return menus;
}

void BuiltControls::add(QObject *object)
{
    const std::string name = object->objectName().toStdString();
    if (name.empty())
        throw LayoutError(std::string("layout: a ") + object->metaObject()->className() + " without a name");
    if (!objects_.emplace(name, object).second)
        throw LayoutError("layout: control \"" + name + "\" is given twice");
}

QObject *BuiltControls::find(std::string_view name) const
{
    const auto found = objects_.find(name);
    if (found == objects_.end())
        throw LayoutError("layout: no control \"" + std::string(name) + "\"");
    return found->second;
}

}  // namespace app

#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace app {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}

QIcon checkMarkIcon()
{
    return svgIcon(QStringLiteral(":/icons/check.svg"), QStringLiteral(":/icons/check-disabled.svg"));
}

}  // namespace app
