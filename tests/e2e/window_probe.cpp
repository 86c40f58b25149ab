// window_probe WINDOW: measures how long a window's program does not answer.
// It pings WINDOW the way a window manager does (_NET_WM_PING, which the
// program answers from the thread that handles its window's events) one ping
// at a time, the next 10 ms after the answer, until it gets SIGTERM or SIGINT.
// It then prints
//     longest N ms
//     pings K
// N being the longest time a ping waited for its answer, a ping still waiting
// at the end included. A window that is gone ends the probe with status 1.
// After SIGUSR1 it prints "settled" once the window has answered every ping
// within 100 ms for 2 s since then: what the program still did after a
// step (a queued paint, a box closing) has shown in N by then.

#include "x_client.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t settleRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

void requestSettle(int) {
    settleRequested = 1;
}

bool windowExists(xcb_connection_t *connection, xcb_window_t window) {
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return reply != nullptr;
}

long long milliseconds(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_probe WINDOW\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const auto [connection, root] = xclient::Connect("window_probe");
    if (!windowExists(connection, window)) {
        std::fprintf(stderr, "window_probe: no window %s\n", argv[1]);
        return 1;
    }
    const xcb_atom_t protocols = xclient::Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = xclient::Atom(connection, "_NET_WM_PING");
    // The answer goes to the root window, to whoever watches its structure.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::signal(SIGUSR1, requestSettle);
    constexpr auto Prompt = std::chrono::milliseconds(100);
    constexpr auto Settled = std::chrono::milliseconds(2000);
    // Since when the window has answered promptly, as far as the settling goes.
    std::optional<Clock::time_point> quietSince;

    // Our pings carry their own numbers, apart from the window manager's times.
    uint32_t serial = 0x7f000000;
    bool waiting = false;
    Clock::time_point sent{};
    Clock::time_point nextPing = Clock::now();
    Clock::duration longest{};
    long pings = 0;
    int status = 0;

    while (!stopRequested) {
        const Clock::time_point now = Clock::now();
        if (settleRequested) {
            settleRequested = 0;
            quietSince = now;
        }
        if (waiting && now - sent >= Prompt && quietSince)
            quietSince = now;
        if (quietSince && now - *quietSince >= Settled) {
            std::printf("settled\n");
            std::fflush(stdout);
            quietSince.reset();
        }
        if (!waiting && now >= nextPing) {
            if (!windowExists(connection, window)) {
                std::fprintf(stderr, "window_probe: window %s is gone\n", argv[1]);
                status = 1;
                break;
            }
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = protocols;
            event.data.data32[0] = ping;
            event.data.data32[1] = ++serial;
            event.data.data32[2] = window;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
            xcb_flush(connection);
            sent = Clock::now();
            waiting = true;
            ++pings;
        }
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        const int timeout = waiting ? 10 : int(std::max<long long>(1, milliseconds(nextPing - Clock::now())));
        if (poll(&fd, 1, timeout) < 0)
            continue;  // a signal
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                if (waiting && message->type == protocols && message->data.data32[0] == ping &&
                    message->data.data32[1] == serial) {
                    const Clock::duration took = Clock::now() - sent;
                    longest = std::max(longest, took);
                    if (took >= Prompt && quietSince)
                        quietSince = Clock::now();
                    waiting = false;
                    nextPing = Clock::now() + std::chrono::milliseconds(10);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            status = 1;
            break;
        }
    }
    if (waiting)
        longest = std::max(longest, Clock::now() - sent);
    std::printf("longest %lld ms\npings %ld\n", milliseconds(longest), pings);
    xcb_disconnect(connection);
    return status;
}
