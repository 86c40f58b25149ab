#include "toolkit/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace toolkit {

namespace {

// Centred over a shown parent, as every box; over a parent not shown yet (an
// error while the main window is being made) centred on the screen, not at its corner.
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);  // gives the box its size
        const QWidget *parent = parentWidget();
        if (parent != nullptr && parent->isVisible())
            return;
        const QScreen *screen = parent != nullptr ? parent->screen() : this->screen();
        if (screen == nullptr)
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

}  // namespace

QString titleFromFilePath(const QString &filePath)
{
    const QString name = QFileInfo(filePath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    if (QCoreApplication::instance() == nullptr)
        return QString();
    return titleFromFilePath(QCoreApplication::applicationFilePath());
}

void showErrorBox(QWidget *parent, const QString &message)
{
    ErrorBox box(QMessageBox::Critical, applicationTitle(), message + QLatin1Char('.'), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message may hold file names: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace toolkit
