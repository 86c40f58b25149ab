// The program's style: the platform's own, except that the menu bar's
// overflow button gets its picture only when it is first drawn.
#pragma once

#include <QProxyStyle>

namespace app {

// Every menu bar makes a hidden overflow button and asks the style for its
// picture at once; the picture is a PNG file, and reading a PNG by file name
// makes Qt load every image-format plugin (and libjpeg) to ask each whether it
// reads PNG. This style hands out a stand-in that reads the picture when it
// is first needed, which for a window whose menus fit never happens.
class StartUpStyle final : public QProxyStyle {
public:
    StartUpStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override;
};

}  // namespace app
