#include "toolkit/wayland_desktop.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// Measured: sway and mutter hand the keyboard back within a few milliseconds.
constexpr int kKeyboardBackBoundMs = 1000;

}  // namespace

bool onWaylandDesktop()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    // Xwayland: the desktop's Wayland socket is handed to the programs it starts.
    return platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void awaitKeyboard(QWidget *window)
{
    if (window == nullptr || !onWaylandDesktop() || window->isActiveWindow())
        return;
    QEventLoop loop;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
        if (window->isActiveWindow())
            loop.quit();
    });
    QTimer::singleShot(kKeyboardBackBoundMs, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace toolkit
