#include "toolkit/focus_source.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstring>
#include <utility>

namespace toolkit {
namespace {

// The X protocol's FocusIn event, as the xcb platform plugin hands it over:
// the event code in byte 0 (the top bit marks a sent event), the detail in
// byte 1, the window in bytes 4 to 7, the mode in byte 8.
struct FocusInEvent {
    std::uint8_t code;
    std::uint8_t detail;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint8_t mode;
};
constexpr std::uint8_t kFocusIn = 9;
constexpr std::uint8_t kNotifyNormal = 0;
constexpr std::uint8_t kNotifyUngrab = 2;
constexpr std::uint8_t kNotifyWhileGrabbed = 3;
constexpr std::uint8_t kNotifyInferior = 2;  // a detail: the focus came from a window inside
constexpr std::uint8_t kNotifyPointer = 5;   // a detail: only the pointer is over the window

}  // namespace

FocusSource::FocusSource(std::function<void(unsigned window)> focusChosen) : focusChosen_(std::move(focusChosen))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FocusSource::~FocusSource()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FocusSource::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    FocusInEvent event;
    std::memcpy(&event, message, sizeof event);
    if ((event.code & 0x7f) != kFocusIn || event.detail == kNotifyPointer || event.detail == kNotifyInferior)
        return false;
    endedAGrab_ = event.mode == kNotifyUngrab;
    if ((event.mode == kNotifyNormal || event.mode == kNotifyWhileGrabbed) && focusChosen_)
        focusChosen_(event.window);
    return false;
}

}  // namespace toolkit
