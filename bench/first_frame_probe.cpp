// first_frame_probe: preloaded into a Qt Widgets program (LD_PRELOAD), it
// prints the time from the process start to the first paint of the window
// named in BELVRANO_PROBE_WINDOW (any window when unset) and the peak memory
// until then, and ends the program there: start-up measured from outside.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const auto Started = std::chrono::steady_clock::now();

long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        const char *wanted = std::getenv("BELVRANO_PROBE_WINDOW");
        if (wanted != nullptr && window->windowTitle() != QString::fromUtf8(wanted))
            return false;
        const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Started);
        std::printf("first frame %.1f ms, peak memory %ld KB\n", took.count(), peakKilobytes());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

void install() {
    qApp->installEventFilter(new FirstFrame(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
