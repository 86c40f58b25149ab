// kwin_keys FIFO: holds a fake input of the headless KWin (the protocol
// org_kde_kwin_fake_input, which KWin offers to every program when started with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1) and presses the keys named on the lines
// of FIFO, as mutter-keys.py does for mutter: +NAME press, -NAME release, NAME
// tap, t:TEXT type (US layout: letters and digits, _ for a blank), s:SECONDS
// pause. Prints "session" once it holds the fake input and "done LINE" after
// each line. The protocol's few requests are declared here, so that no
// protocol description of KDE's needs to be installed to build it.
#include <wayland-client.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// The protocol's requests in its order; only authenticate and keyboard_key are sent.
namespace {

const wl_interface *no_types[8];
const wl_message fake_input_requests[] = {
    {"authenticate", "ss", no_types},  {"pointer_motion", "ff", no_types},
    {"button", "uu", no_types},        {"axis", "uf", no_types},
    {"touch_down", "2uff", no_types},  {"touch_motion", "2uff", no_types},
    {"touch_up", "2u", no_types},      {"touch_cancel", "2", no_types},
    {"touch_frame", "2", no_types},    {"pointer_motion_absolute", "3ff", no_types},
    {"keyboard_key", "4uu", no_types},
};
const wl_interface fake_input_interface = {"org_kde_kwin_fake_input", 4, 11, fake_input_requests, 0, nullptr};
enum {
    kAuthenticate = 0,
    kKeyboardKey = 10
};

wl_display *display = nullptr;
wl_proxy *fake_input = nullptr;

void global(void *, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version) {
    if (std::strcmp(interface, fake_input_interface.name) == 0 && version >= 4)
        fake_input = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &fake_input_interface, 4));
}
void global_remove(void *, wl_registry *, std::uint32_t) {}
const wl_registry_listener registry_listener = {global, global_remove};

// Linux input event codes of the keys the tests use.
const struct {
    const char *name;
    int code;
} named_keys[] = {
    {"Escape", 1}, {"BackSpace", 14}, {"Tab", 15},   {"Return", 28}, {"Control_L", 29}, {"Shift_L", 42},
    {"Alt_L", 56}, {"space", 57},     {"Home", 102}, {"Up", 103},    {"End", 107},      {"Down", 108},
};
const int letter_codes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                            49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

int key_code(const std::string &name) {
    for (const auto &named : named_keys)
        if (name == named.name)
            return named.code;
    if (name.size() == 1) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (c >= 'a' && c <= 'z')
            return letter_codes[c - 'a'];
        if (c >= '1' && c <= '9')
            return 2 + (c - '1');
        if (c == '0')
            return 11;
        if (c == '_')
            return 57;
    }
    return -1;
}

// The pace of a keyboard, and the pauses the tokens ask for.
void pause_for(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void key(int code, bool pressed) {
    wl_proxy_marshal(fake_input, kKeyboardKey, static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(pressed));
    wl_display_roundtrip(display);
    pause_for(0.03);
}

void tap(int code) {
    if (code < 0)
        return;
    key(code, true);
    key(code, false);
}

void run(const std::string &token) {
    if (token.rfind("s:", 0) == 0) {
        pause_for(std::atof(token.c_str() + 2));
    } else if (token.rfind("t:", 0) == 0) {
        for (const char c : token.substr(2))
            tap(key_code(std::string(1, c)));
    } else if ((token[0] == '+' || token[0] == '-') && token.size() > 1) {
        const int code = key_code(token.substr(1));
        if (code >= 0)
            key(code, token[0] == '+');
    } else {
        tap(key_code(token));
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwin_keys FIFO\n");
        return 2;
    }
    display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kwin_keys: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, nullptr);
    wl_display_roundtrip(display);
    if (fake_input == nullptr) {
        std::fprintf(stderr, "kwin_keys: the compositor offers no fake input\n");
        return 1;
    }
    wl_proxy_marshal(fake_input, kAuthenticate, "belvrano tests", "keys of the end-to-end tests");
    wl_display_roundtrip(display);
    std::printf("session\n");
    std::fflush(stdout);
    for (;;) {
        std::ifstream fifo(argv[1]);
        if (!fifo)
            return 1;
        std::string line;
        while (std::getline(fifo, line)) {
            std::istringstream tokens(line);
            std::string token;
            while (tokens >> token)
                run(token);
            std::printf("done %s\n", line.c_str());
            std::fflush(stdout);
        }
    }
}
