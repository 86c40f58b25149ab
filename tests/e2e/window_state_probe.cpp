// window_state_probe: preloaded into the program (LD_PRELOAD) by the Wayland
// end-to-end tests, it writes what the user sees of the program to the file
// named in BELVRANO_STATE_FILE whenever that changes, so that a test can wait
// for it where the compositor tells nothing about a window's contents. It only
// looks: it changes nothing in the program. Lines of the file:
//     active=TITLE         the active window of the program (empty when none)
//     windows=T1|T2        the titles of its visible windows, in creation order
//     popup=NAME           the object name of the open menu (empty when none)
//     item=TEXT            the highlighted item of the open menu, without its & (empty when none)
//     field=TEXT           the number field
//     memo=TEXT            the text area, line breaks written as \n
//     load=on|off          whether "Text von Zwischenablage laden" is enabled
//     label=TEXT           the status label, between brackets: label=[   ]
//     platform=NAME        the Qt platform the program runs on (wayland, xcb)
//     clipboard=WHOSE      own when the program owns the clipboard, else other
//     keys=N               key presses and releases that reached the program's windows
//     stall=MS             the longest time the program's thread did not come back
//                          to its events (the gap between two looks, 20 ms apart
//                          when it is free), since the test last made the file
//                          named BELVRANO_STATE_FILE.reset, which the probe removes
// The file is replaced whole (written beside it, then renamed).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

class StateProbe : public QObject {
public:
    explicit StateProbe(QString path) : QObject(qApp), path_(std::move(path)) {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &StateProbe::look);
        timer->start(20);
        sinceLook_.start();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A key event reaches the window first, then its control: counted once, at the window.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
            ++keys_;
        return false;
    }

private:
    void look() {
        const qint64 gap = sinceLook_.restart();
        if (QFile::remove(path_ + QStringLiteral(".reset")))
            stall_ = 0;
        else if (gap > stall_)
            stall_ = gap;
        QString state;
        const QWidget *active = QApplication::activeWindow();
        state += QStringLiteral("active=") + (active != nullptr ? active->windowTitle() : QString()) + u'\n';
        QStringList titles;
        QWidget *main = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("Form1"))
                main = window;
            if (window->isVisible() && !window->windowTitle().isEmpty())
                titles << window->windowTitle();
        }
        state += QStringLiteral("windows=") + titles.join(u'|') + u'\n';
        const QWidget *popup = QApplication::activePopupWidget();
        state += QStringLiteral("popup=") + (popup != nullptr ? popup->objectName() : QString()) + u'\n';
        const auto *menu = qobject_cast<const QMenu *>(popup);
        const QAction *item = menu != nullptr ? menu->activeAction() : nullptr;
        state += QStringLiteral("item=") + (item != nullptr ? QString(item->text()).remove(u'&') : QString()) + u'\n';
        if (main != nullptr) {
            if (const auto *field = main->findChild<QLineEdit *>(QStringLiteral("MaskEdit1")))
                state += QStringLiteral("field=") + escaped(field->text()) + u'\n';
            if (const auto *memo = main->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
                state += QStringLiteral("memo=") + escaped(memo->toPlainText()) + u'\n';
            if (const auto *load = main->findChild<QWidget *>(QStringLiteral("FromClipBoardButton")))
                state += QStringLiteral("load=") + (load->isEnabled() ? QStringLiteral("on") : QStringLiteral("off")) +
                         u'\n';
            if (const auto *label = main->findChild<QLabel *>(QStringLiteral("ClipboardChangedLabel")))
                state += QStringLiteral("label=[") + label->text() + QStringLiteral("]\n");
        }
        state += QStringLiteral("platform=") + QGuiApplication::platformName() + u'\n';
        state += QStringLiteral("clipboard=") +
                 (QGuiApplication::clipboard()->ownsClipboard() ? QStringLiteral("own") : QStringLiteral("other")) +
                 u'\n';
        state += QStringLiteral("keys=") + QString::number(keys_) + u'\n';
        state += QStringLiteral("stall=") + QString::number(stall_) + u'\n';
        if (state == written_)
            return;
        QFile file(path_ + QStringLiteral(".new"));
        if (!file.open(QIODevice::WriteOnly) || file.write(state.toUtf8()) < 0)
            return;
        file.close();
        if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path_).constData()) == 0)
            written_ = state;
    }

    QString path_;
    QString written_;
    QElapsedTimer sinceLook_;
    qint64 stall_ = 0;
    int keys_ = 0;
};

void install() {
    const char *path = std::getenv("BELVRANO_STATE_FILE");
    if (path != nullptr && *path != '\0' && qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        new StateProbe(QString::fromLocal8Bit(path));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
