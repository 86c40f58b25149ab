#include "app/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>
#include <string>
#include <utility>
#include <vector>

#include "app/about_box.h"
#include "app/hilfe_box.h"
#include "app/layout.h"
#include "app/push_button.h"
#include "app/svg_icon.h"
#include "clipboard/auto_exchange.h"
#include "clipboard/clipboard_transfer.h"
#include "clipboard/edit_menu.h"
#include "documents/printing.h"
#include "documents/text_files.h"
#include "toolkit/error.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"

void initBelvranoResources();

namespace app {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Text colour of a label, check box or button.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QWidget *createControl(const ControlRow &row, QWidget *parent)
{
    const QString text = utf8(row.text);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label:
        widget = new QLabel(text, parent);
        break;
    case ControlKind::Bevel: {
        auto *bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = bevel;
        break;
    }
    case ControlKind::Panel: {
        auto *panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        widget = panel;
        break;
    }
    case ControlKind::TextArea:
        // Word wrap, scroll bar, Tab and the visible selection are the text area's own.
        widget = new toolkit::TextArea(parent);
        break;
    case ControlKind::CheckBox:
        widget = new QCheckBox(text, parent);
        break;
    case ControlKind::NumberField: {
        auto *field = new toolkit::NumberField(parent);
        field->setText(text);
        widget = field;
        break;
    }
    case ControlKind::PushButton:
        widget = new PushButton(text, parent);
        break;
    }
    widget->setObjectName(utf8(row.name));
    widget->setFont(makeFont(row.font));
    setTextColor(widget, row.color);
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (row.kind == ControlKind::Label)
        widget->adjustSize();  // labels size themselves to their text
    if (row.hint != nullptr)
        widget->setToolTip(utf8(row.hint));
    return widget;
}

}  // namespace

TForm1::TForm1()
{
    initBelvranoResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zahlen in Wortschreibweise"));
    setWindowIcon(svgIcon(QStringLiteral(":/icons/belvrano.svg")));
    // Fixed single-line border with window menu, minimize and maximize buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(makeFont(FontName::System13));
    parts_.Window = this;

    createControls();
    createSpeedBar();
    createMenu();
    // The file dialogs and the printer are made at their first use (documents::DocumentState):
    // they take more of the start than the rest of the window together.
    wireEvents();
    Init();
}

TForm1::~TForm1() = default;

void TForm1::setSecondaryWindows(TAboutBox *aboutBox, std::function<THilfeBox *()> makeHilfeBox)
{
    aboutBox_ = aboutBox;
    hilfeBox_ = nullptr;
    makeHilfeBox_ = std::move(makeHilfeBox);
}

void TForm1::createControls()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    BuiltControls built;
    for (const ControlRow &row : mainWindowControls()) {
        QWidget *parent = row.parent != nullptr ? built.take<QWidget>(row.parent) : client_;
        built.add(createControl(row, parent));
    }
    parts_.Memo1 = built.take<toolkit::TextArea>("Memo1");
    parts_.MaskEdit1 = built.take<toolkit::NumberField>("MaskEdit1");
    parts_.AutoLoad = built.take<QCheckBox>("AutoLoad");
    parts_.AutoSave = built.take<QCheckBox>("AutoSave");
    speedbar_ = built.take<QFrame>("Speedbar");
    umwandelnButton_ = built.take<QPushButton>("UmwandelnButton");
    buZufall_ = built.take<QPushButton>("BuZufall");
    parts_.AutoSave->setChecked(true);

    // Tab order, cyclic: the labels, panels, bevel and speed buttons take no focus.
    QWidget *const order[] = {parts_.Memo1,     parts_.AutoLoad,  parts_.AutoSave,
                              parts_.MaskEdit1, umwandelnButton_, buZufall_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    parts_.Memo1->setFocus();  // first in the tab order: the focus when first shown
}

void TForm1::createSpeedBar()
{
    BuiltControls built;
    std::vector<QToolButton *> buttons;
    for (const SpeedButtonRow &row : speedButtons()) {
        auto *button = new QToolButton(speedbar_);
        button->setObjectName(utf8(row.name));
        button->setGeometry(row.left, SpeedButtonTop, SpeedButtonSize, SpeedButtonSize);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(
            svgIcon(utf8(row.picture), row.disabledPicture != nullptr ? utf8(row.disabledPicture) : QString()));
        button->setIconSize(QSize(16, 16));
        if (row.hint != nullptr)
            button->setToolTip(utf8(row.hint));
        built.add(button);
        buttons.push_back(button);
    }
    loadButton_ = built.take<QToolButton>("LoadButton");
    saveButton_ = built.take<QToolButton>("SaveButton");
    druckDialogButton_ = built.take<QToolButton>("DruckDialogButton");
    druckButton_ = built.take<QToolButton>("DruckButton");
    loeschenButton_ = built.take<QToolButton>("LoeschenButton");
    parts_.FromClipBoardButton = built.take<QToolButton>("FromClipBoardButton");
    parts_.ToClipBoardButton = built.take<QToolButton>("ToClipBoardButton");
    parts_.ToClipBoardButton->setEnabled(false);  // the start-up sets its state

    for (const ControlRow &row : speedBarLabels())
        built.add(createControl(row, speedbar_));
    parts_.ClipboardChangedLabel = built.take<QLabel>("ClipboardChangedLabel");
    // A disabled button shows its hint too: should a tool tip request for it
    // reach the speed bar instead of the button, the speed bar shows it.
    speedbar_->installEventFilter(this);
    for (QToolButton *button : buttons)
        button->installEventFilter(this);
}

void TForm1::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    BuiltControls built;
    for (const MenuRow &menuRow : mainMenu()) {
        QMenu *menu = bar->addMenu(utf8(menuRow.caption));
        menu->setObjectName(utf8(menuRow.name));
        built.add(menu);
        menu->menuAction()->setObjectName(utf8(menuRow.name) + QStringLiteral("Action"));
        for (const MenuItemRow &item : menuRow.items) {
            QAction *action = nullptr;
            if (item.caption == std::string_view("-")) {
                action = menu->addSeparator();
            } else {
                // The shortcut is only shown ("\t" right-aligns it); the key itself
                // is dispatched by the window's shortcut handling, not by Qt.
                QString caption = utf8(item.caption);
                if (item.shortcut != nullptr)
                    caption += u'\t' + utf8(item.shortcut);
                action = menu->addAction(caption);
            }
            action->setObjectName(utf8(item.name));
            built.add(action);
        }
    }
    dateiNeu_ = built.take<QAction>("DateiNeu");
    dateiOeffnen_ = built.take<QAction>("DateiOeffnen");
    dateiSpeichern_ = built.take<QAction>("DateiSpeichern");
    dateiSpeichernunter_ = built.take<QAction>("DateiSpeichernunter");
    dateiDrucken_ = built.take<QAction>("DateiDrucken");
    dateiDruckerDialog_ = built.take<QAction>("DateiDruckerDialog");
    dateiBeenden_ = built.take<QAction>("DateiBeenden");
    parts_.Bearbeiten = built.take<QMenu>("Bearbeiten");
    parts_.BearbeitenAusschneiden = built.take<QAction>("BearbeitenAusschneiden");
    parts_.BearbeitenKopieren = built.take<QAction>("BearbeitenKopieren");
    parts_.BearbeitenEinfuegen = built.take<QAction>("BearbeitenEinfuegen");
    parts_.BearbeitenFromClipboard = built.take<QAction>("BearbeitenFromClipboard");
    parts_.BearbeitenToClipboard = built.take<QAction>("BearbeitenToClipboard");
    hilfeKurzanleitung_ = built.take<QAction>("HilfeKurzanleitung");
    hilfeInfo_ = built.take<QAction>("HilfeInfo");
}

void TForm1::Init()
{
    // The creation handler: runs once the controls exist, before the window is shown.
    run([this] { clipboard::Init(parts_); });
}

void TForm1::wireEvents()
{
    connect(umwandelnButton_, &QPushButton::clicked, this, &TForm1::UmwandelnButtonClick);
    connect(buZufall_, &QPushButton::clicked, this, &TForm1::BuZufallClick);
    connect(dateiBeenden_, &QAction::triggered, this, &TForm1::DateiBeendenClick);
    connect(hilfeKurzanleitung_, &QAction::triggered, this, &TForm1::HilfeKurzanleitungClick);
    connect(hilfeInfo_, &QAction::triggered, this, &TForm1::HilfeInfoClick);
    // Commands of the clipboard and file rooms are connected here.
    const auto button = [this](QToolButton *b, void (TForm1::*handler)()) {
        connect(b, &QToolButton::clicked, this, handler);
    };
    const auto menuItem = [this](QAction *a, void (TForm1::*handler)()) {
        connect(a, &QAction::triggered, this, handler);
    };
    connect(parts_.AutoSave, &QCheckBox::toggled, this, &TForm1::AutoSaveClick);
    button(loadButton_, &TForm1::LoadButtonClick);
    button(saveButton_, &TForm1::SaveButtonClick);
    button(druckDialogButton_, &TForm1::DruckDialogButtonClick);
    button(druckButton_, &TForm1::DruckButtonClick);
    button(loeschenButton_, &TForm1::LoeschenButtonClick);
    button(parts_.FromClipBoardButton, &TForm1::FromClipBoardButtonClick);
    button(parts_.ToClipBoardButton, &TForm1::ToClipBoardButtonClick);
    menuItem(dateiNeu_, &TForm1::DateiNeuClick);
    menuItem(dateiOeffnen_, &TForm1::LoadButtonClick);
    menuItem(dateiSpeichern_, &TForm1::SaveButtonClick);
    menuItem(dateiSpeichernunter_, &TForm1::DateiSpeichernunterClick);
    menuItem(dateiDrucken_, &TForm1::DruckButtonClick);
    menuItem(dateiDruckerDialog_, &TForm1::DruckDialogButtonClick);
    menuItem(parts_.BearbeitenAusschneiden, &TForm1::BearbeitenAusschneidenClick);
    menuItem(parts_.BearbeitenKopieren, &TForm1::BearbeitenKopierenClick);
    menuItem(parts_.BearbeitenEinfuegen, &TForm1::BearbeitenEinfuegenClick);
    menuItem(parts_.BearbeitenFromClipboard, &TForm1::FromClipBoardButtonClick);
    menuItem(parts_.BearbeitenToClipboard, &TForm1::ToClipBoardButtonClick);
    connect(parts_.Bearbeiten, &QMenu::aboutToShow, this, &TForm1::BearbeitenClick);
    new clipboard::AutoExchange(parts_, this);
    new clipboard::EditShortcuts(parts_, this);
}

void TForm1::showCentred()
{
    adjustSize();
    centreOnScreen(this);
    show();
}

template <class F>
void TForm1::run(F &&handler)
{
    toolkit::guarded(this, std::forward<F>(handler));
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        // Only the first activation greets the user; later ones (after modal
        // windows, task switches, restoring) do not. The greeting runs after
        // the activation has been handled, not inside it.
        activated_ = true;
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QWidget *target = nullptr;
        if (watched == speedbar_)
            target = speedbar_->childAt(help->pos());
        else
            target = qobject_cast<QWidget *>(watched);
        auto *button = qobject_cast<QToolButton *>(target);
        if (button != nullptr && button->parentWidget() == speedbar_ && !button->isEnabled()) {
            // A disabled button shows its hint too.
            if (button->toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), button->toolTip(), button);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormActivate()
{
    run([this] {
        if (aboutBox_ != nullptr)
            aboutBox_->exec();
        parts_.MaskEdit1->setFocus(Qt::OtherFocusReason);
        parts_.MaskEdit1->selectAll();
        parts_.Memo1->clear();
    });
}

void TForm1::UmwandelnButtonClick()
{
    run([this] {
        // The echo line: the whole text of the number field, unchanged.
        const QString text = parts_.MaskEdit1->Text();
        {
            // The caret goes to the end once for all lines of the conversion.
            toolkit::TextArea::LineBatch batch(*parts_.Memo1);
            parts_.Memo1->AddLine(text);
            number::NumberToWords(wording_, text.toStdString(), [this](const std::string &line) {
                parts_.Memo1->AddLine(QString::fromStdString(line));
            });
        }
        parts_.MaskEdit1->setFocus(Qt::OtherFocusReason);
    });
}

void TForm1::BuZufallClick()
{
    run([this] {
        const std::string sample =
            number::MakeRandomNumber(wording_, random_, [] { QCoreApplication::processEvents(); });
        parts_.MaskEdit1->setText(QString::fromStdString(sample));
    });
}

void TForm1::DateiBeendenClick()
{
    run([this] { close(); });
}

void TForm1::HilfeKurzanleitungClick()
{
    run([this] {
        if (hilfeBox_ == nullptr && makeHilfeBox_) {
            hilfeBox_ = makeHilfeBox_();
            makeHilfeBox_ = nullptr;
        }
        if (hilfeBox_ != nullptr)
            hilfeBox_->exec();
    });
}

// Handlers of the clipboard and file rooms: one delegation each.
void TForm1::AutoSaveClick()
{
    run([this] { clipboard::AutoSaveClick(parts_); });
}
void TForm1::ToClipBoardButtonClick()
{
    run([this] { clipboard::ToClipBoardButtonClick(parts_); });
}
void TForm1::FromClipBoardButtonClick()
{
    run([this] { clipboard::FromClipBoardButtonClick(parts_); });
}
void TForm1::BearbeitenClick()
{
    run([this] { clipboard::BearbeitenClick(parts_); });
}
void TForm1::BearbeitenAusschneidenClick()
{
    run([this] { clipboard::BearbeitenAusschneidenClick(parts_); });
}
void TForm1::BearbeitenKopierenClick()
{
    run([this] { clipboard::BearbeitenKopierenClick(parts_); });
}
void TForm1::BearbeitenEinfuegenClick()
{
    run([this] { clipboard::BearbeitenEinfuegenClick(parts_); });
}
void TForm1::DateiNeuClick()
{
    run([this] { documents::DateiNeuClick(parts_, documents_); });
}
void TForm1::LoeschenButtonClick()
{
    run([this] { documents::LoeschenButtonClick(parts_, documents_); });
}
void TForm1::LoadButtonClick()
{
    run([this] { documents::LoadButtonClick(parts_, documents_); });
}
void TForm1::SaveButtonClick()
{
    run([this] { documents::SaveButtonClick(parts_, documents_); });
}
void TForm1::DateiSpeichernunterClick()
{
    run([this] { documents::DateiSpeichernunterClick(parts_, documents_); });
}
void TForm1::DruckDialogButtonClick()
{
    run([this] { documents::DruckDialogButtonClick(parts_, documents_); });
}
void TForm1::DruckButtonClick()
{
    run([this] { documents::DruckButtonClick(parts_, documents_); });
}

void TForm1::HilfeInfoClick()
{
    run([this] {
        if (aboutBox_ != nullptr)
            aboutBox_->exec();
    });
}

}  // namespace app
