#include "app/about_box.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "app/layout.h"
#include "app/push_button.h"

namespace app {

namespace {

// A panel framed by a lowered outer and a raised inner bevel.
class DoubleBevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// The hand picture, drawn to fill the whole area as a stretched picture does.
QPixmap handPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer renderer(QStringLiteral(":/icons/hand.svg"));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QLabel *makeLabel(const char *name, const QString &text, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(makeFont(FontName::MsSansSerif11Bold));
    label->move(left, top);
    label->adjustSize();  // labels size themselves to their text
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget *parent) : SecondaryWindow(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info zu Belvrano"));
    // Dialog frame: title bar and window menu, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(makeFont(FontName::System13));
    setFixedSize(298, 196);

    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::ButtonText, Qt::black);

    auto *panel = new DoubleBevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 281, 145);

    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 65, 57);
    icon->setPixmap(handPicture(icon->size()));

    makeLabel("ProductName", QStringLiteral("Umwandeln einer Zahl in"), panel, 88, 16)->setPalette(black);
    makeLabel("Label1", QStringLiteral("Wortschreibweise"), panel, 88, 32)->setPalette(black);
    makeLabel("Version", QStringLiteral("   Belvrano     Ver.1.0"), panel, 88, 56)->setPalette(black);

    auto *comments =
        new QLabel(QStringLiteral("Zahl eingeben oder mit \"Zufall\" erzeugen, dann \"Umwandeln\" drücken."), panel);
    comments->setObjectName(QStringLiteral("Comments"));
    comments->setFont(makeFont(FontName::MsSansSerif11Bold));
    comments->setPalette(black);
    comments->setWordWrap(true);
    comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    comments->setGeometry(9, 104, 264, 33);

    okButton_ = new GlyphButton(checkMarkIcon(), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setFont(makeFont(FontName::MsSansSerif11Bold));
    okButton_->setPalette(black);
    okButton_->setGeometry(111, 162, 77, 27);
    okButton_->setIconSize(QSize(16, 16));
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    okButton_->setFocus(Qt::OtherFocusReason);
}

}  // namespace app
