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
}

}  // namespace app
