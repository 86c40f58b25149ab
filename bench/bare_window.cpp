// bare_window: the floor for the start-up figures, a QMainWindow with nothing in it,
// built with the same Qt and flags as the program. With --text it shows one line
// of text as well: the floor of any window that draws text, which has to set up
// the font database first.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Info zu Belvrano"));
    window.resize(632, 434);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Umwandeln einer Zahl in Wortschreibweise")));
    window.show();
    return application.exec();
}
