// conversion_latency: the real main window, offscreen, with a text area nearly
// full (30,000 characters); converts a 60-digit number again and again and
// prints the median time of the handler alone and with the repaint it causes.
#include "app/form1.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::TForm1 form;
    form.show();
    QApplication::processEvents();
    toolkit::WindowParts &parts = form.parts();
    const QString filler =
        QStringLiteral("12'003'123'011\r\nzwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf\r\n");
    std::vector<double> handler, withPaint;
    for (int round = 0; round < 200; ++round) {
        QString text;
        while (text.size() + filler.size() < 30000)
            text += filler;
        parts.Memo1->SetText(text);
        QApplication::processEvents();
        parts.MaskEdit1->setText(QString(60, QLatin1Char('7')));
        QElapsedTimer timer;
        timer.start();
        form.UmwandelnButtonClick();
        handler.push_back(timer.nsecsElapsed() / 1e6);
        form.repaint();
        withPaint.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf(
        "conversion into a text area of 30,000 characters: handler %.3f ms, with repaint %.3f ms (median of %zu)\n",
        median(handler), median(withPaint), handler.size());
    return 0;
}
