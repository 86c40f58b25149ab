// belvrano: writes whole numbers of up to 60 digits as German words.

#include <QApplication>

#include "app/about_box.h"
#include "app/form1.h"
#include "app/hilfe_box.h"
#include "app/start_up.h"
#include "toolkit/wayland_desktop.h"

int main(int argc, char **argv)
{
    // On GNOME's Wayland session the program is an X window, unless the user chose otherwise.
    toolkit::choosePlatform();
    QApplication application(argc, argv);
    app::SetUpApplication(application);

    // Start-up order: the main window (its creation handler runs inside), then
    // the About window, both hidden until the main window is shown. The help
    // window is made when it is first opened.
    app::TForm1 form1;
    auto *aboutBox = new app::TAboutBox(&form1);
    form1.setSecondaryWindows(aboutBox, [&form1] { return new app::THilfeBox(&form1); });
    QApplication::setWindowIcon(form1.windowIcon());

    form1.showCentred();
    QApplication::exec();
    return 0;
}
