#pragma once
// What the small X clients of the end-to-end tests share: the connection to
// the display of $DISPLAY with its root window, and atoms by name.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace xclient {

struct Display {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
};

// Connects to the display; a tool without one ends with status 2 and a message naming it.
inline Display Connect(const char *tool) {
    int screenNumber = 0;
    Display display{xcb_connect(nullptr, &screenNumber), XCB_NONE};
    if (xcb_connection_has_error(display.connection)) {
        std::fprintf(stderr, "%s: no X server\n", tool);
        std::exit(2);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    return display;
}

// The atom of that name, made when the server has none yet.
inline xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace xclient
