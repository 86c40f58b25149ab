#pragma once
// A small stand-in for the main window: the controls that the clipboard
// routines act on, filled into a WindowParts, plus helpers that answer the
// modal boxes the routines open.

#include "clipboard/auto_exchange.h"
#include "tests/common/modal_watch.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace clipboard_test {

struct TestWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    toolkit::WindowParts parts;

    TestWindow() {
        QWidget *w = window.get();
        w->setObjectName(QStringLiteral("Form1"));
        w->resize(632, 434);
        parts.Window = w;
        parts.Memo1 = new toolkit::TextArea(w);
        parts.Memo1->setGeometry(8, 104, 385, 321);
        parts.MaskEdit1 = new toolkit::NumberField(w);
        parts.MaskEdit1->setGeometry(72, 64, 553, 25);
        parts.MaskEdit1->setText(QStringLiteral("12'003'123'011"));
        parts.AutoLoad = new QCheckBox(QStringLiteral("automatisch laden"), w);
        parts.AutoLoad->setGeometry(432, 160, 169, 17);
        parts.AutoSave = new QCheckBox(QStringLiteral("automatisch speichern"), w);
        parts.AutoSave->setGeometry(432, 184, 177, 17);
        parts.AutoSave->setChecked(true);
        // The tool bar is a panel of its own: what changes on it repaints the panel, not the window.
        auto *speedbar = new QFrame(w);
        speedbar->setObjectName(QStringLiteral("Speedbar"));
        speedbar->setGeometry(0, 0, 632, 41);
        parts.ClipboardChangedLabel = new QLabel(QStringLiteral("    "), speedbar);
        parts.ClipboardChangedLabel->setGeometry(376, 16, 16, 16);  // as wide as its first text
        parts.FromClipBoardButton = new QToolButton(speedbar);
        parts.FromClipBoardButton->setGeometry(280, 8, 25, 25);
        parts.FromClipBoardButton->setFocusPolicy(Qt::NoFocus);
        parts.ToClipBoardButton = new QToolButton(speedbar);
        parts.ToClipBoardButton->setGeometry(312, 8, 25, 25);
        parts.ToClipBoardButton->setFocusPolicy(Qt::NoFocus);
        parts.ToClipBoardButton->setEnabled(false);
        parts.Bearbeiten = new QMenu(QStringLiteral("&Bearbeiten"), w);
        parts.BearbeitenAusschneiden = parts.Bearbeiten->addAction(QStringLiteral("&Ausschneiden\tStrg+X"));
        parts.BearbeitenKopieren = parts.Bearbeiten->addAction(QStringLiteral("&Kopieren\tStrg+C"));
        parts.BearbeitenEinfuegen = parts.Bearbeiten->addAction(QStringLiteral("&Einfügen\tStrg+V"));
        parts.Bearbeiten->addSeparator();
        parts.BearbeitenFromClipboard = parts.Bearbeiten->addAction(QStringLiteral("Aus Zwischenablage einfügen"));
        parts.BearbeitenToClipboard = parts.Bearbeiten->addAction(QStringLiteral("In Zwischenablage kopieren"));
        QObject::connect(parts.AutoSave, &QCheckBox::toggled, w, [this] {
            ++autoSaveClicks;
            clipboard::AutoSaveClick(parts);
        });
    }

    int autoSaveClicks = 0;
};

inline QClipboard *Clip() {
    return QGuiApplication::clipboard();
}

// Puts plain text on the clipboard.
inline void OfferText(const QString &text) {
    Clip()->setText(text);
}

// Leaves the clipboard offering only a picture, no text.
inline void OfferNoText() {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    Clip()->setMimeData(data);
}

// Another program's clipboard offer of several formats, as the program's clipboard
// sees it: each format's bytes are fetched from the owner (counted in fetches), and
// an owner that hangs delivers nothing after a while, or answers late.
class OfferingOwner : public QMimeData {
public:
    struct Format {
        QString name;
        QByteArray bytes;  // empty: the owner delivers nothing for it
        int lateMs = 0;    // the owner answers this late
    };
    OfferingOwner(std::vector<Format> formats, std::map<QString, int> &fetches)
        : formats_(std::move(formats)), fetches_(fetches) {}
    QStringList formats() const override {
        QStringList names;
        for (const Format &f : formats_)
            names << f.name;
        return names;
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }
    // The fetches of all formats together.
    static int Total(const std::map<QString, int> &fetches) {
        int total = 0;
        for (const auto &[name, count] : fetches)
            total += count;
        return total;
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override {
        for (const Format &f : formats_) {
            if (f.name != format)
                continue;
            ++fetches_[format];
            QElapsedTimer late;
            late.start();
            while (late.elapsed() <= f.lateMs) {
                // the owner takes its time; the program's clipboard waits for it
            }
            return f.bytes;
        }
        return {};
    }

private:
    std::vector<Format> formats_;
    std::map<QString, int> &fetches_;
};

// The offer of three formats that the copy ahead keeps and gives back.
inline std::vector<OfferingOwner::Format> ThreeFormats() {
    return {{QStringLiteral("text/html"), QByteArrayLiteral("<b>4711</b>")},
            {QStringLiteral("text/plain"), QByteArrayLiteral("4711")},
            {QStringLiteral("application/x-other"), QByteArrayLiteral("\x01\x02")}};
}

// A modal box as the user saw it.
struct SeenBox {
    QString caption;
    QString text;
    std::vector<QString> buttons;
};

// Runs the action; every modal box that opens meanwhile is recorded and then
// closed with OK (accept) or Cancel, as given by the answers in turn (further boxes get OK).
inline std::vector<SeenBox> AnswerBoxes(const std::function<void()> &action, std::vector<bool> answers = {}) {
    std::vector<SeenBox> seen;
    modaltest::ModalWatch watch([&](QDialog *dialog) {
        SeenBox box;
        box.caption = dialog->windowTitle();
        auto *mb = qobject_cast<QMessageBox *>(dialog);
        if (mb != nullptr)
            box.text = mb->text();
        QAbstractButton *ok = nullptr;
        QAbstractButton *cancel = nullptr;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            box.buttons.push_back(b->text());
            if (mb != nullptr) {
                const auto role = mb->buttonRole(b);
                if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
                    ok = b;
                else if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole)
                    cancel = b;
            }
        }
        const bool answerOk = seen.size() < answers.size() ? answers[seen.size()] : true;
        seen.push_back(box);
        QAbstractButton *press = answerOk ? ok : cancel;
        if (press != nullptr)
            press->click();
        else if (answerOk)
            dialog->accept();
        else
            dialog->reject();
    });
    action();
    return seen;
}

}  // namespace clipboard_test
