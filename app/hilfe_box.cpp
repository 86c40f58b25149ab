#include "app/hilfe_box.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "app/layout.h"
#include "app/push_button.h"

namespace app {

QStringList THilfeBox::guideLines()
{
    return {
        QStringLiteral("         U m w a n d l u n g   i n   W o r t s c h r e i b w e i s e"),
        QString(9, u' ') + QString(61, u'*'),
        QStringLiteral("  Mit diesem Programm können auch sehr große Zahlen mit bis"),
        QStringLiteral("  zu 57 Stellen in Wortschreibweise umgewandelt werden."),
        QStringLiteral("  "),
        QStringLiteral("  Die zu wandelnde Zahl darf beliebige nichtnumerische "),
        QStringLiteral("  Zeichen zur Gliederung enthalten."),
        QStringLiteral("  Es können nacheinander mehrere Zahlen umgewandelt "),
        QStringLiteral("  werden."),
        QString(),
        QStringLiteral("  Das Programm kann so eingestellt werden, daß eine Zahl "),
        QStringLiteral("  automatisch aus der Zwischenablage übernommen wird und "),
        QStringLiteral("  nach der Umwandlung automatisch in die Zwischenablage "),
        QStringLiteral("  zurückkopiert wird, wenn man mit ALT+TAB zwischen "),
        QStringLiteral("  verschiedenen  Anwendungen wechselt."),
        QString(),
        QStringLiteral("  Der Text kann auch in eine Datei geschrieben oder von "),
        QStringLiteral("  einer Datei geladen werden."),
        QStringLiteral("  Auch das Drucken des Textes ist möglich."),
        QStringLiteral("  "),
        QString(2, u' ') + QString(49, u'='),
        QStringLiteral("    Das Programm bietet eine weitgehend automatische Hilfe."),
        QStringLiteral("    Lassen Sie den Mauszeiger einige Sekunden über dem        "),
        QStringLiteral("    Element stehen, zu dem Sie Hilfe wünschen.                    "),
        QString(2, u' ') + QString(49, u'='),
        QString(),
    };
}

THilfeBox::THilfeBox(QWidget *parent) : SecondaryWindow(parent)
{
    setObjectName(QStringLiteral("HilfeBox"));
    setWindowTitle(QStringLiteral("Kurzanleitung"));
    // Sizeable frame with window menu, minimize and maximize buttons.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // On X11 it is a dialog of the main window's (transient for it) that tells the
    // window manager it is an ordinary window: GNOME and XFCE give a dialog neither
    // button, whatever its hints. Qt's X11 platform takes the window type from this
    // property when the window's flags are set.
    winId();
    windowHandle()->setProperty("_q_xcb_wm_window_type", 0x000001);  // normal
    windowHandle()->setFlags(flags | Qt::WindowContextHelpButtonHint);
    windowHandle()->setFlags(flags);
    setSizeGripEnabled(false);
    setFont(makeFont(FontName::System13));
    // Outer size 465 x 315 with a sizeable frame of 4 pixels and a title bar of 19.
    resize(457, 288);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(8, 8, 441, 225);
    memo_->setFont(makeFont(FontName::System12Bold));
    QPalette black = memo_->palette();
    black.setColor(QPalette::Text, Qt::black);
    memo_->setPalette(black);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setTabChangesFocus(true);
    memo_->setPlainText(guideLines().join(u'\n'));
    memo_->setReadOnly(true);
    // Read-only, but the user can move the caret, scroll and select with mouse and keys.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setFocusPolicy(Qt::StrongFocus);
    memo_->installEventFilter(this);

    okButton_ = new GlyphButton(checkMarkIcon(), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(176, 248, 97, 33);
    okButton_->setIconSize(QSize(16, 16));
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(memo_, okButton_);
    memo_->setFocus();  // the focus of the first opening
}

bool THilfeBox::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the guide text neither closes the window nor changes the text;
    // without this the dialog would pass it on to its default button.
    if (watched == memo_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

}  // namespace app
