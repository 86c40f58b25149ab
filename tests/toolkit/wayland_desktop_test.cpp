// Which platform the program asks for on which desktop, and where a copy made
// after the keyboard has gone is dropped.

#include "toolkit/wayland_desktop.h"

#include <gtest/gtest.h>

namespace {

toolkit::Session session(const char *qtPlatform, const char *waylandDisplay, const char *display,
                         const char *currentDesktop, const char *swaySocket = "")
{
    return {qtPlatform, waylandDisplay, display, currentDesktop, swaySocket};
}

TEST(ChosenPlatform, AnXWindowOnGnomesWaylandSessionUnlessTheUserChose)
{
    struct Case {
        const char *name;
        toolkit::Session session;
        const char *platform;
    };
    const Case cases[] = {
        {"GNOME on Wayland", session("", "wayland-0", ":0", "GNOME"), "xcb;wayland"},
        {"a GNOME of a distribution", session("", "wayland-0", ":0", "ubuntu:GNOME"), "xcb;wayland"},
        {"the user's own choice", session("wayland", "wayland-0", ":0", "GNOME"), ""},
        {"no Xwayland", session("", "wayland-0", "", "GNOME"), ""},
        {"GNOME on X11", session("", "", ":0", "GNOME"), ""},
        {"KDE Plasma on Wayland", session("", "wayland-0", ":0", "KDE"), ""},
        {"sway", session("", "wayland-1", ":0", "", "/run/user/1000/sway-ipc.sock"), ""},
        {"a name that only contains GNOME", session("", "wayland-0", ":0", "GNOME-Classic"), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolkit::chosenPlatform(c.session), QByteArray(c.platform)) << c.name;
}

TEST(DropsLateCopies, WaylandDesktopsButGnomeThroughXwaylandAndSwayNatively)
{
    struct Case {
        const char *name;
        const char *platform;
        toolkit::Session session;
        bool drops;
    };
    const char *sway = "/run/user/1000/sway-ipc.sock";
    const Case cases[] = {
        {"GNOME natively", "wayland", session("", "wayland-0", ":0", "GNOME"), true},
        {"GNOME through Xwayland", "xcb", session("", "wayland-0", ":0", "GNOME"), false},
        {"sway natively", "wayland", session("", "wayland-1", ":0", "", sway), false},
        {"sway through Xwayland", "xcb", session("", "wayland-1", ":0", "", sway), true},
        {"KDE Plasma natively", "wayland", session("", "wayland-0", ":0", "KDE"), true},
        {"KDE Plasma through Xwayland", "xcb", session("", "wayland-0", ":0", "KDE"), true},
        {"an X11 desktop", "xcb", session("", "", ":0", "XFCE"), false},
        {"GNOME on X11", "xcb", session("", "", ":0", "GNOME"), false},
        {"no desktop", "offscreen", session("", "", "", ""), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolkit::dropsLateCopies(QString::fromLatin1(c.platform), c.session), c.drops) << c.name;
}

}  // namespace
