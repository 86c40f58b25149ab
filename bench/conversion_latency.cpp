// conversion_latency: the real main window with a text area nearly full (30,000
// characters); converts a 60-digit number again and again and prints the median
// time of the handler alone, of the handler with the paint it causes (the
// pending events handled, as the event loop would), and of the handler with a
// repaint of the whole window. It runs offscreen unless QT_QPA_PLATFORM names
// another platform (e.g. xcb on an X server).
//
// Two ways in: "shown from the top" fills the area anew before each conversion
// (as after opening a file: caret at the start, the end of the text never laid
// out), "end in view" puts the caret at the end first, which shows the end (as
// after earlier conversions). The
// floors beside them: the same conversion into an empty area, and the repaint of
// the whole window without any conversion.
//   conversion_latency [ROUNDS]
#include "app/form1.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

enum class Start {
    FromTop,
    EndInView,
    Empty
};

struct Figures {
    std::vector<double> handler, withPaint, withRepaint;
};

QString filledText(int characters) {
    const QString filler =
        QStringLiteral("12'003'123'011\r\nzwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf\r\n");
    QString text;
    while (text.size() + filler.size() < characters)
        text += filler;
    return text;
}

// One conversion, timed three ways: `repaintWindow` selects whether the paint
// after the handler is the one the event loop does or a repaint of the window.
void convertOnce(app::TForm1 &form, Start start, bool repaintWindow, Figures &figures) {
    toolkit::WindowParts &parts = form.parts();
    parts.Memo1->SetText(start == Start::Empty ? QString() : filledText(30000));
    QApplication::processEvents();
    if (start == Start::EndInView) {
        parts.Memo1->SetSelStart(parts.Memo1->TextLength());
        QApplication::processEvents();
    }
    parts.MaskEdit1->setText(QString(60, QLatin1Char('7')));
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.UmwandelnButtonClick();
    const double handler = timer.nsecsElapsed() / 1e6;
    if (repaintWindow) {
        form.repaint();
        figures.withRepaint.push_back(timer.nsecsElapsed() / 1e6);
    } else {
        figures.handler.push_back(handler);
        QApplication::processEvents();
        figures.withPaint.push_back(timer.nsecsElapsed() / 1e6);
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    app::TForm1 form;
    form.show();
    QApplication::processEvents();

    const struct {
        Start start;
        const char *name;
    } starts[] = {{Start::FromTop, "30,000 characters, shown from the top"},
                  {Start::EndInView, "30,000 characters, end in view"},
                  {Start::Empty, "empty text area (floor)"}};
    Figures figures[3];
    std::vector<double> windowOnly;
    // The ways in take turns, so that a slower moment of the machine hits them alike.
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 3; ++i) {
            convertOnce(form, starts[i].start, false, figures[i]);
            convertOnce(form, starts[i].start, true, figures[i]);
        }
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        form.repaint();
        windowOnly.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("60-digit conversion, median of %d (ms)     handler  +its paint  +window repaint\n", rounds);
    for (int i = 0; i < 3; ++i)
        std::printf("%-40s %8.3f %11.3f %16.3f\n", starts[i].name, median(figures[i].handler),
                    median(figures[i].withPaint), median(figures[i].withRepaint));
    std::printf("%-40s %8s %11s %16.3f\n", "window repaint alone (floor)", "-", "-", median(windowOnly));
    return 0;
}
