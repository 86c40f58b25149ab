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
    box.setObjectName(QStringLiteral("ConfirmDialog"));
    prepare(box, QStringLiteral("Bestätigen"), text);
    box.setIcon(QMessageBox::Question);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("&Abbruch"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

void warningDialog(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("WarningDialog"));
    prepare(box, QStringLiteral("Warnung"), text);
    box.setIcon(QMessageBox::Warning);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace toolkit
