// clipboard_owner MODE [ARGUMENT...]: an owner of the X clipboard that
// misbehaves as no ordinary tool can be made to, for the end-to-end tests.
//   silent          takes the clipboard and never answers a request for it
//   slow MS TEXT    offers TEXT (plain text), each answer MS milliseconds late
//   dies FILE       offers the bytes of FILE as plain text, answers the list of
//                   formats at once, hands the text over in pieces (the INCR
//                   transfer of large data) and ends after half of it, as a
//                   program that crashes in the middle would
// It prints "ready" once it owns the clipboard and ends when another program
// takes the clipboard, or with SIGTERM.

#include "x_client.h"

#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_connection_t *connection = nullptr;

xcb_atom_t atom(const char *name) {
    return xclient::Atom(connection, name);
}

void notify(const xcb_selection_request_event_t &request, xcb_atom_t property) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// A transfer in pieces to one requestor: each piece goes once the requestor
// deleted the property that held the one before.
struct Transfer {
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    xcb_atom_t type = XCB_NONE;
    std::size_t sent = 0;
    bool active = false;
};

}  // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string text;
    long delayMs = 0;
    if (mode == "slow" && argc == 4) {
        delayMs = std::strtol(argv[2], nullptr, 10);
        text = argv[3];
    } else if (mode == "dies" && argc == 3) {
        std::ifstream file(argv[2], std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else if (mode != "silent" || argc != 2) {
        std::fprintf(stderr, "usage: clipboard_owner silent | slow MS TEXT | dies FILE\n");
        return 2;
    }

    const xclient::Display display = xclient::Connect("clipboard_owner");
    connection = display.connection;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, display.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t incr = atom("INCR");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const std::vector<xcb_atom_t> textTargets = {utf8, atom("text/plain;charset=utf-8"), atom("text/plain"),
                                                 XCB_ATOM_STRING, atom("TEXT")};
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr), &std::free);
    if (!owner || owner->owner != window) {
        std::fprintf(stderr, "clipboard_owner: cannot take the clipboard\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // The pieces of a transfer: small enough that a test's text takes many.
    constexpr std::size_t Piece = 64 * 1024;
    Transfer transfer;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event, &std::free);
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_CLEAR:
            return 0;
        case XCB_SELECTION_REQUEST: {
            const auto request = *reinterpret_cast<const xcb_selection_request_event_t *>(event);
            if (mode == "silent")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
            bool isText = false;
            for (const xcb_atom_t t : textTargets)
                isText = isText || t == request.target;
            if (request.target == targets) {
                std::vector<xcb_atom_t> offered = textTargets;
                offered.push_back(targets);
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                    uint32_t(offered.size()), offered.data());
                notify(request, property);
            } else if (!isText) {
                notify(request, XCB_NONE);
            } else if (mode == "dies") {
                // Large data goes in pieces: first its size, then a piece at each deletion of the property.
                const uint32_t values[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
                xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, values);
                const uint32_t size = uint32_t(text.size());
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &size);
                transfer = {request.requestor, property, request.target, 0, true};
                notify(request, property);
            } else {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, request.target, 8,
                                    uint32_t(text.size()), text.data());
                notify(request, property);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (!transfer.active || change->window != transfer.requestor || change->atom != transfer.property ||
                change->state != XCB_PROPERTY_DELETE)
                break;
            if (transfer.sent >= text.size() / 2) {
                // Half of it is there: end as a crash would, without a word.
                _exit(3);
            }
            const std::size_t length = std::min(Piece, text.size() - transfer.sent);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, transfer.type,
                                8, uint32_t(length), text.data() + transfer.sent);
            transfer.sent += length;
            xcb_flush(connection);
            break;
        }
        default:
            break;
        }
    }
    return 0;
}
