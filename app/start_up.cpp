#include "app/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace app {

void SetUpApplication(QApplication &application)
{
    // The program speaks German whatever the locale: the system's locale
    // decides nothing that the user sees, not even in Qt's own dialogs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *qtTranslator = new QTranslator(&application);
    if (qtTranslator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);
    // The desktop matches the window to its launcher: on X11 by the window's
    // class, the application name ("belvrano", StartupWMClass of the desktop
    // entry), whatever name the program was started under; on Wayland by the
    // app id, the desktop entry's own name.
    QCoreApplication::setApplicationName(QStringLiteral("belvrano"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

}  // namespace app
