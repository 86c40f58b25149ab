// conversions: the real main window, offscreen, converting N numbers (the text
// area emptied with New every 100), then printing the peak memory before and after.
#include "app/form1.h"
#include "toolkit/number_field.h"
#include "toolkit/window_parts.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 10000;
    app::TForm1 form;
    form.show();
    QApplication::processEvents();
    const long before = peakKilobytes();
    for (long i = 0; i < count; ++i) {
        if (i % 100 == 0)
            form.DateiNeuClick();
        form.parts().MaskEdit1->setText(QString::number(i * 7919 + 1'000'000'000'003LL));
        form.UmwandelnButtonClick();
        QApplication::processEvents();
    }
    std::printf("%ld conversions: peak memory %.1f MB before, %.1f MB after\n", count, before / 1024.0,
                peakKilobytes() / 1024.0);
    return 0;
}
