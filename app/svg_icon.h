// Icons drawn from the SVG pictures compiled into the program. Each picture
// is parsed once, however many sizes and windows ask for it.
#pragma once

#include <QString>

class QIcon;

namespace app {

// The picture normalFile for all modes; disabledFile, if not empty, for the
// disabled mode (otherwise the style greys the normal picture, as for any icon).
QIcon svgIcon(const QString &normalFile, const QString &disabledFile = {});

}  // namespace app
