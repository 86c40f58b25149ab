#include "app/secondary_window.h"

#include <QKeyEvent>

#include "app/layout.h"

namespace app {

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnScreen(this);
    }
}

}  // namespace app
