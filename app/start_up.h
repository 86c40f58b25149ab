#pragma once
// What the application sets before its first window, whatever the locale and
// the desktop it runs in.

class QApplication;

namespace app {

// The name of the program's desktop entry, without ".desktop".
inline constexpr const char *DesktopFileName = "org.belvrano.Belvrano";

// German for Qt's own texts (buttons and titles of its dialogs and boxes) and, as the default locale, for the
// numbers, dates, sizes and file types of its dialogs, whatever the locale; and the names by which the desktop
// finds the program's desktop entry.
void SetUpApplication(QApplication &application);

}  // namespace app
