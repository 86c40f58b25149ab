#include "app/push_button.h"

#include <QKeyEvent>

namespace app {

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && !event->isAutoRepeat()) {
        // Qt's own button answers Enter only as a default button; the focused
        // button of the window is clicked instead, as Space would.
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace app

#include <QStyleOptionButton>
#include <QStylePainter>

namespace app {

GlyphButton::GlyphButton(const QIcon &icon, const QString &text, QWidget *parent) : QPushButton(icon, text, parent)
{
    setIconSize(QSize(16, 16));
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const bool enabled = isEnabled();
    const QSize glyph = iconSize();
    const int shift = isDown() ? 1 : 0;
    const QRect glyphRect(2 + shift, (height() - glyph.height()) / 2 + shift, glyph.width(), glyph.height());
    icon().paint(&painter, glyphRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);

    QRect textRect = rect().adjusted(glyphRect.right() + 1, 0, 0, 0).translated(shift, shift);
    painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), enabled, text(),
                         QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace app
