#include "toolkit/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace toolkit {
namespace {

void prepare(QMessageBox &box, const QString &caption, const QString &text)
{
    box.setWindowTitle(caption);
    box.setText(text);
    // Texts may hold file names or clipboard content: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
}

// A box with the program's OK button, the default button, before any other the caller adds.
QPushButton *prepareWithOk(QMessageBox &box, const QString &name, const QString &caption, const QString &text,
                           QMessageBox::Icon icon)
{
    box.setObjectName(name);
    prepare(box, caption, text);
    box.setIcon(icon);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    return ok;
}

}  // namespace

bool messageBox(QWidget *parent, const QString &caption, const QString &text, Buttons buttons)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    prepare(box, caption, text);
    box.setIcon(QMessageBox::NoIcon);
    if (buttons == Buttons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

bool confirmDialog(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    QPushButton *ok =
        prepareWithOk(box, QStringLiteral("ConfirmDialog"), QStringLiteral("Bestätigen"), text, QMessageBox::Question);
    box.setEscapeButton(box.addButton(QStringLiteral("&Abbruch"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == ok;
}

void warningDialog(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setEscapeButton(
        prepareWithOk(box, QStringLiteral("WarningDialog"), QStringLiteral("Warnung"), text, QMessageBox::Warning));
    box.exec();
}

}  // namespace toolkit
