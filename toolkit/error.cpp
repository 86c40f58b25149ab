#include "error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace toolkit {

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
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message + QLatin1Char('.'),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The message may hold file names: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace toolkit
