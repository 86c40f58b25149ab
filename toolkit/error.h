#pragma once
// Errors that a command raises for the user, and the one guard that shows them.

#include <QString>
#include <stdexcept>
#include <utility>

class QWidget;

namespace toolkit {

// An operation failed; what() holds the user's message in UTF-8, without the final period.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A file name without directory and extension, first letter unchanged and the
// rest in lower case ("belvrano" for /usr/bin/belvrano, "Belvrano" for BELVRANO.EXE).
QString titleFromFilePath(const QString &filePath);

// The application title: titleFromFilePath() of the running executable.
QString applicationTitle();

// Shows the application-modal error box: the message followed by ".", the
// application title as caption, a stop icon and OK.
void showErrorBox(QWidget *parent, const QString &message);

// Runs a handler; any error it raises ends the handler only and is shown in the error box.
template <class F>
void guarded(QWidget *parent, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const Error &e) {
        showErrorBox(parent, e.message());
    } catch (const std::exception &e) {
        showErrorBox(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(parent, QStringLiteral("Unbekannter Fehler"));
    }
}

}  // namespace toolkit
