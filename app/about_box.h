#pragma once
// The About window: product name, version and a usage note, closed by its OK
// button (also by Enter, Space, Alt+F4 or the window menu, never by Esc).

#include "app/secondary_window.h"

class QPushButton;

namespace app {

class TAboutBox : public SecondaryWindow {
    Q_OBJECT
public:
    // Builds the window hidden; it is centred on the screen when first shown.
    explicit TAboutBox(QWidget *parent);

    // The button that closes the window with the result OK.
    QPushButton *OKButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *okButton_ = nullptr;
};

}  // namespace app
