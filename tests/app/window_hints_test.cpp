// What every window of the program tells the desktop about itself: each
// secondary window and box belongs to the main window (its transient parent, so
// that a desktop that places windows itself puts it over the main window), and
// only the main window and the help window offer minimize and maximize. Run
// offscreen for Qt's side, and on an X server, where the window manager reads
// the X properties that Qt makes of it.

#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "app_fixture.h"
#include "toolkit/error.h"
#include "toolkit/message_boxes.h"

using apptest::waitFor;

namespace {

enum class MinMax {
    Neither,
    Both
};

// A window property of 32-bit values on the X server; empty when it is not set.
std::vector<std::uint32_t> xProperty(xcb_connection_t *connection, xcb_window_t window, const char *name)
{
    const xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    std::vector<std::uint32_t> values;
    if (atom == nullptr)
        return values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::free(const_cast<xcb_intern_atom_reply_t *>(atom));
    return values;
}

std::uint32_t xAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const std::uint32_t id = atom != nullptr ? atom->atom : 0;
    std::free(atom);
    return id;
}

// Whether the Motif hints (flags, functions, decorations) offer a function or decoration: with the
// "all" bit set, all but those listed.
bool motifOffers(const std::vector<std::uint32_t> &hints, int field, std::uint32_t bit)
{
    if (hints.size() < 3 || (hints[0] & (1u << (field - 1))) == 0)
        return true;  // not given: the window manager's default, every function
    const std::uint32_t values = hints[field];
    return (values & 1u) != 0 ? (values & bit) == 0 : (values & bit) != 0;
}
constexpr int kFunctions = 1;
constexpr int kDecorations = 2;
constexpr std::uint32_t kFuncMinimize = 8, kFuncMaximize = 16;
constexpr std::uint32_t kDecorMinimize = 32, kDecorMaximize = 64;

// What the window manager learns of the window on an X server.
void expectXHints(QWidget *window, QWidget *main, MinMax minMax, const char *type)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    EXPECT_EQ(xProperty(connection, id, "WM_TRANSIENT_FOR"),
              std::vector<std::uint32_t>{static_cast<std::uint32_t>(main->winId())});
    const std::vector<std::uint32_t> motif = xProperty(connection, id, "_MOTIF_WM_HINTS");
    const bool both = minMax == MinMax::Both;
    EXPECT_EQ(motifOffers(motif, kFunctions, kFuncMinimize), both);
    EXPECT_EQ(motifOffers(motif, kFunctions, kFuncMaximize), both);
    EXPECT_EQ(motifOffers(motif, kDecorations, kDecorMinimize), both);
    EXPECT_EQ(motifOffers(motif, kDecorations, kDecorMaximize), both);
    const std::vector<std::uint32_t> types = xProperty(connection, id, "_NET_WM_WINDOW_TYPE");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), xAtom(connection, type));
}

TEST(WindowHints, EverySecondaryWindowAndBoxBelongsToTheMainWindow)
{
    apptest::Windows windows;
    windows.showAndGreet();
    QWidget *main = &windows.form;
    const auto trigger = [&](const char *action) {
        return [&windows, action] { windows.form.findChild<QAction *>(QString::fromLatin1(action))->trigger(); };
    };
    struct Case {
        const char *name;
        std::function<void()> open;
        MinMax minMax;
        const char *type;  // _NET_WM_WINDOW_TYPE: GNOME gives a dialog neither button
    };
    const Case cases[] = {
        {"AboutBox", trigger("HilfeInfo"), MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"HilfeBox", trigger("HilfeKurzanleitung"), MinMax::Both, "_NET_WM_WINDOW_TYPE_NORMAL"},
        {"message box",
         [&] {
             toolkit::messageBox(main, QStringLiteral("Mitteilung"),
                                 QStringLiteral("Zwischenablage enthält keinen Text"), toolkit::Buttons::Ok);
         },
         MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"question",
         [&] {
             toolkit::messageBox(main, QStringLiteral("Aus Zwischenablage laden"), QStringLiteral("Trotzdem laden?"),
                                 toolkit::Buttons::OkCancel);
         },
         MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"message dialog, question", [&] { toolkit::confirmDialog(main, QStringLiteral("Text löschen?")); },
         MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"message dialog, warning", [&] { toolkit::warningDialog(main, QStringLiteral("Schreibgeschützt")); },
         MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"error box", [&] { toolkit::showErrorBox(main, QStringLiteral("Kann Datei x nicht öffnen")); },
         MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"open dialog", trigger("DateiOeffnen"), MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {"save dialog", trigger("DateiSpeichernunter"), MinMax::Neither, "_NET_WM_WINDOW_TYPE_DIALOG"},
    };
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int seen = 0;
        modaltest::ModalWatch watch([&](QDialog *dialog) {
            ++seen;
            ASSERT_NE(dialog->windowHandle(), nullptr);
            EXPECT_EQ(dialog->windowHandle()->transientParent(), main->windowHandle());
            const Qt::WindowFlags flags = dialog->windowHandle()->flags();
            const bool both = c.minMax == MinMax::Both;
            EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), both);
            EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), both);
            if (onX)
                expectXHints(dialog, main, c.minMax, c.type);
            dialog->reject();
        });
        c.open();
        EXPECT_TRUE(waitFor([&] { return seen == 1 && QApplication::activeModalWidget() == nullptr; }));
    }
}

}  // namespace
