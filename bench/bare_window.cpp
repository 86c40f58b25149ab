// bare_window: the floor for the start-up figures, a QMainWindow with nothing in it,
// built with the same Qt and flags as the program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Info zu Belvrano"));
    window.resize(632, 434);
    window.show();
    return application.exec();
}
