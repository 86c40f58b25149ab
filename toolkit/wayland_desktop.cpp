#include "toolkit/wayland_desktop.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// Measured: sway and mutter hand the keyboard back within a few milliseconds.
constexpr int kKeyboardBackBoundMs = 1000;
// KWin's bridge offers the clipboard anew to its X windows a moment after the focus moved between them.
constexpr int kClipboardChangeBoundMs = 300;

bool onXwayland(const QString &platformName, const Session &session)
{
    return platformName == QLatin1String("xcb") && !session.waylandDisplay.isEmpty();
}

}  // namespace

Session Session::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("XDG_CURRENT_DESKTOP"),
            qgetenv("SWAYSOCK")};
}

bool Session::onGnome() const
{
    return currentDesktop.split(':').contains(QByteArrayLiteral("GNOME"));
}

QByteArray chosenPlatform(const Session &session)
{
    if (!session.qtPlatform.isEmpty() || session.waylandDisplay.isEmpty() || session.display.isEmpty() ||
        !session.onGnome())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void choosePlatform()
{
    const QByteArray platform = chosenPlatform(Session::current());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool onWaylandDesktop()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland")) || onXwayland(platform, Session::current());
}

bool dropsLateCopies(const QString &platformName, const Session &session)
{
    if (onXwayland(platformName, session))
        return !session.onGnome();
    if (platformName.startsWith(QLatin1String("wayland")))
        return session.swaySocket.isEmpty();
    return false;
}

bool desktopDropsLateCopies()
{
    return dropsLateCopies(QGuiApplication::platformName(), Session::current());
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

bool awaitClipboardChange()
{
    if (!onWaylandDesktop())
        return false;
    QEventLoop loop;
    bool changed = false;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &loop, [&] {
        changed = true;
        loop.quit();
    });
    QTimer::singleShot(kClipboardChangeBoundMs, &loop, &QEventLoop::quit);
    loop.exec();
    return changed;
}

}  // namespace toolkit
