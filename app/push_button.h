#pragma once
// A push button of a plain window: never a default button, but clicked by
// Space (as any Qt button) and also by Enter or Return while it has the focus.

#include <QPushButton>

namespace app {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    // A button with the caption text, neither default nor auto-default.
    explicit PushButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace app

namespace app {

// A push button with a picture: the picture 2 pixels from the left edge, the
// caption centred in the rest of the button.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    // A button showing icon (16 x 16) and text.
    GlyphButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace app
