// The automatic exchange: the copy controls that follow AutoSave, the state
// table of the paint and Alt+Tab steps, and the desktop events that drive them.

#include "clipboard/auto_exchange.h"
#include "clipboard/clipboard_transfer.h"
#include "clipboard/edit_menu.h"
#include "test_window.h"
#include "tests/common/queued_calls.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>

using namespace clipboard_test;

namespace {

const QString kOwnText = QStringLiteral("12'003'123'011\r\nzwölf Milliarden drei Millionen");
const QString kOwnCopy = QStringLiteral("12'003'123'011\nzwölf Milliarden drei Millionen");
const QString kOffered = QStringLiteral("4711");

TEST(UpdateToClipboardButton, FollowsAutoSaveWithHint) {
    TestWindow w;
    clipboard::Init(w.parts);  // no settings file beside the test program
    EXPECT_TRUE(w.parts.AutoSave->isChecked());
    EXPECT_FALSE(w.parts.AutoLoad->isChecked());
    EXPECT_FALSE(w.parts.ToClipBoardButton->isEnabled());
    EXPECT_FALSE(w.parts.BearbeitenToClipboard->isEnabled());
    EXPECT_EQ(w.parts.ToClipBoardButton->toolTip(),
              QStringLiteral("Zum Kopieren in die Zwischenablage\nerst automatisches Speichern abschalten"));

    w.parts.AutoSave->setChecked(false);
    EXPECT_TRUE(w.parts.ToClipBoardButton->isEnabled());
    EXPECT_TRUE(w.parts.BearbeitenToClipboard->isEnabled());
    EXPECT_EQ(w.parts.ToClipBoardButton->toolTip(),
              QStringLiteral("Text bzw. markierten\n Text in Zwischenablage kopieren"));

    w.parts.AutoSave->setChecked(true);
    EXPECT_FALSE(w.parts.ToClipBoardButton->isEnabled());
    EXPECT_FALSE(w.parts.BearbeitenToClipboard->isEnabled());
    EXPECT_EQ(w.parts.ToClipBoardButton->toolTip(), clipboard::kCopyHintDisabled);
}

enum class State {
    Unpainted,
    Armed,
    Loaded
};
enum class Event {
    Paint,
    AltTab
};

struct Transition {
    const char *name;
    State from;
    Event event;
    bool autoLoad;
    bool autoSave;
    State to;
    bool loads;   // text area emptied, clipboard text in the number field
    bool copies;  // text area on the clipboard
};

const Transition kTransitions[] = {
    {"UnpaintedPaintNeverLoads", State::Unpainted, Event::Paint, true, true, State::Armed, false, false},
    {"UnpaintedAltTabCopies", State::Unpainted, Event::AltTab, true, true, State::Unpainted, false, true},
    {"UnpaintedAltTabNoAutoSave", State::Unpainted, Event::AltTab, true, false, State::Unpainted, false, false},
    {"ArmedPaintLoads", State::Armed, Event::Paint, true, true, State::Loaded, true, false},
    {"ArmedPaintNoAutoLoad", State::Armed, Event::Paint, false, true, State::Armed, false, false},
    {"ArmedAltTabCopies", State::Armed, Event::AltTab, true, true, State::Armed, false, true},
    {"ArmedAltTabNoAutoSave", State::Armed, Event::AltTab, true, false, State::Armed, false, false},
    {"LoadedPaintDoesNotLoadAgain", State::Loaded, Event::Paint, true, true, State::Loaded, false, false},
    {"LoadedAltTabCopiesAndRearms", State::Loaded, Event::AltTab, true, true, State::Armed, false, true},
    {"LoadedAltTabNoAutoSaveRearms", State::Loaded, Event::AltTab, false, false, State::Armed, false, false},
};

void SetState(toolkit::WindowParts &parts, State s) {
    parts.FirstPaint = s == State::Unpainted;
    parts.AutoLoadDone = s == State::Loaded;
}

State GetState(const toolkit::WindowParts &parts) {
    EXPECT_FALSE(parts.FirstPaint && parts.AutoLoadDone) << "not a state of the table";
    return parts.FirstPaint ? State::Unpainted : parts.AutoLoadDone ? State::Loaded : State::Armed;
}

class StateTableTest : public testing::TestWithParam<Transition> {};

TEST_P(StateTableTest, PaintAndAltTab) {
    const Transition &t = GetParam();
    TestWindow w;
    SetState(w.parts, t.from);
    w.parts.AutoLoad->setChecked(t.autoLoad);
    w.parts.AutoSave->setChecked(t.autoSave);
    w.parts.Memo1->SetText(kOwnText);
    OfferText(kOffered);

    const auto boxes = AnswerBoxes([&] {
        if (t.event == Event::Paint)
            clipboard::FormPaint(w.parts);
        else
            clipboard::FormKeyDown(w.parts, Qt::Key_Tab, Qt::AltModifier);
    });

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetState(w.parts), t.to);
    EXPECT_EQ(w.parts.MaskEdit1->text(), t.loads ? kOffered : QStringLiteral("12'003'123'011"));
    EXPECT_EQ(w.parts.Memo1->Text(), t.loads ? QString() : kOwnText);
    EXPECT_EQ(Clip()->text(), t.copies ? kOwnCopy : kOffered);
    const QString label = t.copies  ? QStringLiteral("Text in Zwischenablage kopiert")
                          : t.loads ? QStringLiteral("   ")
                                    : QStringLiteral("    ");
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), label);
}

INSTANTIATE_TEST_SUITE_P(Transitions, StateTableTest, testing::ValuesIn(kTransitions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FormKeyDown, OnlyTabWithExactlyAltCounts) {
    const std::pair<int, Qt::KeyboardModifiers> others[] = {
        {Qt::Key_Tab, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::AltModifier | Qt::ControlModifier},
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Alt, Qt::AltModifier},
        {Qt::Key_D, Qt::AltModifier},
    };
    for (const auto &[key, modifiers] : others) {
        SCOPED_TRACE(key);
        TestWindow w;
        SetState(w.parts, State::Loaded);
        w.parts.Memo1->SetText(kOwnText);
        OfferText(kOffered);
        clipboard::FormKeyDown(w.parts, key, modifiers);
        EXPECT_EQ(GetState(w.parts), State::Loaded);
        EXPECT_EQ(Clip()->text(), kOffered);
    }
}

// Without text on the clipboard (another program copied a picture) the automatic
// load reports it once and loses nothing: the text area keeps its text.
TEST(FormPaint, AutoLoadWithoutTextKeepsTextAreaAndReportsOnce) {
    TestWindow w;
    SetState(w.parts, State::Armed);
    w.parts.AutoLoad->setChecked(true);
    w.parts.Memo1->SetText(kOwnText);
    OfferNoText();
    const auto boxes = AnswerBoxes([&] {
        clipboard::FormPaint(w.parts);
        clipboard::FormPaint(w.parts);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    EXPECT_EQ(w.parts.Memo1->Text(), kOwnText);
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011"));
    EXPECT_EQ(GetState(w.parts), State::Loaded);
}

TEST(FormPaint, EveryPaintRefreshesLoadControls) {
    TestWindow w;
    OfferNoText();
    clipboard::FormPaint(w.parts);  // the first paint too
    EXPECT_FALSE(w.parts.FromClipBoardButton->isEnabled());
    EXPECT_FALSE(w.parts.BearbeitenFromClipboard->isEnabled());
    OfferText(kOffered);
    clipboard::FormPaint(w.parts);
    EXPECT_TRUE(w.parts.FromClipBoardButton->isEnabled());
    EXPECT_TRUE(w.parts.BearbeitenFromClipboard->isEnabled());
}

// The desktop events, delivered the way Qt delivers them under a window manager.
class AutoExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        w.parts.AutoLoad->setChecked(true);
        w.parts.Memo1->SetText(kOwnText);
        OfferText(kOffered);
        exchange = new clipboard::AutoExchange(w.parts, w.window.get());
        w.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        w.parts.MaskEdit1->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.parts.FirstPaint; }, 2000)) << "the first paint counts";
        ASSERT_TRUE(queuedtest::waitForQueuedCalls(exchange));
        ASSERT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011")) << "the first paint never loads";
    }

    void PressAlt() { QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Alt, Qt::AltModifier); }

    // Another program becomes active: the program as a whole loses activation.
    void LeaveToOtherProgram() {
        QApplication::setActiveWindow(nullptr);
        ASSERT_TRUE(queuedtest::waitForQueuedCalls(exchange));
    }

    void Return() {
        QApplication::setActiveWindow(w.window.get());
        w.parts.MaskEdit1->setFocus();
    }

    // Waits until the pending paints and the steps queued after them have run to their end.
    void Settle() {
        ASSERT_TRUE(queuedtest::waitForQueuedCalls(exchange));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return exchange->state().steps == clipboard::AutoExchange::Steps::Idle; }, 2000));
    }

    TestWindow w;
    clipboard::AutoExchange *exchange = nullptr;
};

using Exchange = clipboard::AutoExchange;

TEST_F(AutoExchangeTest, StatesAfterTheStartAndOnKeys) {
    EXPECT_EQ(exchange->state().phase, Exchange::Phase::Running);
    EXPECT_EQ(exchange->state().surface, Exchange::Surface::Drawn);
    EXPECT_EQ(exchange->state().steps, Exchange::Steps::Idle);
    EXPECT_EQ(exchange->state().keys, Exchange::Keys::Other);
    PressAlt();
    EXPECT_EQ(exchange->state().keys, Exchange::Keys::AltAlone);
    QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(exchange->state().keys, Exchange::Keys::Other);
    PressAlt();
    QTest::keyRelease(w.parts.MaskEdit1, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(exchange->state().keys, Exchange::Keys::Other);
}

// A surface paint while the paint steps wait in their message box runs them
// once more afterwards (RunAgain), not in the middle of the box.
TEST_F(AutoExchangeTest, APaintWhileTheStepsWaitRunsThemAgainAfterwards) {
    SetState(w.parts, State::Armed);
    OfferNoText();
    std::vector<Exchange::Steps> seen;
    int boxes = 0;
    modaltest::ModalWatch answer([&](QDialog *box) {
        ++boxes;
        // The box of the automatic load is open: the window is painted behind it.
        seen.push_back(exchange->state().steps);
        w.window->repaint();
        seen.push_back(exchange->state().steps);
        box->accept();
    });
    w.window->repaint();
    EXPECT_EQ(exchange->state().steps, Exchange::Steps::Queued);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exchange->state().steps == Exchange::Steps::Idle; }, 2000));
    ASSERT_EQ(boxes, 1) << "the message comes once";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Exchange::Steps::Running);
    EXPECT_EQ(seen[1], Exchange::Steps::RunAgain);
    EXPECT_TRUE(w.parts.AutoLoadDone);
}

TEST_F(AutoExchangeTest, AltThenLossOfActivationIsATaskSwitch) {
    w.parts.AutoLoadDone = true;
    PressAlt();
    LeaveToOtherProgram();
    EXPECT_EQ(Clip()->text(), kOwnCopy);
    EXPECT_FALSE(w.parts.AutoLoadDone);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Text in Zwischenablage kopiert"));

    // The control's own repaint while the window is left must not load the copy back.
    w.parts.MaskEdit1->repaint();
    Settle();
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011"));

    OfferText(QStringLiteral("815"));
    Return();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.MaskEdit1->text() == QStringLiteral("815"); }, 2000))
        << "returning repaints the window, which loads";
    EXPECT_TRUE(w.parts.Memo1->Text().isEmpty());
    EXPECT_TRUE(w.parts.AutoLoadDone);

    OfferText(QStringLiteral("816"));
    w.window->repaint();
    Settle();
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("815")) << "a second paint does not load again";
}

TEST_F(AutoExchangeTest, TabWithAltReachingTheWindowIsATaskSwitch) {
    w.parts.AutoLoadDone = true;
    QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(w.parts.MaskEdit1, Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(Clip()->text(), kOwnCopy);
    EXPECT_FALSE(w.parts.AutoLoadDone);
    // The key went on as usual and counted once.
    LeaveToOtherProgram();
    EXPECT_FALSE(w.parts.AutoLoadDone);
}

TEST_F(AutoExchangeTest, OtherWaysOfLeavingNeitherCopyNorRearm) {
    QWidget ownBox;
    ownBox.resize(100, 50);
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"mouse", [&] { LeaveToOtherProgram(); }},
        {"Alt with a menu letter",
         [&] {
             PressAlt();
             QTest::keyPress(w.parts.MaskEdit1, Qt::Key_D, Qt::AltModifier);
             w.parts.MaskEdit1->setText(QStringLiteral("12'003'123'011"));
             LeaveToOtherProgram();
         }},
        {"Alt then Shift",
         [&] {
             PressAlt();
             QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
             LeaveToOtherProgram();
         }},
        {"Alt released",
         [&] {
             PressAlt();
             QTest::keyRelease(w.parts.MaskEdit1, Qt::Key_Alt, Qt::NoModifier);
             LeaveToOtherProgram();
         }},
        {"to one of the program's own windows",
         [&] {
             PressAlt();
             QApplication::setActiveWindow(&ownBox);
             ASSERT_TRUE(queuedtest::waitForQueuedCalls(exchange));
             LeaveToOtherProgram();
         }},
    };
    for (const auto &[name, leave] : ways) {
        SCOPED_TRACE(name);
        w.parts.AutoLoadDone = true;
        w.parts.MaskEdit1->setText(QStringLiteral("12'003'123'011"));
        OfferText(kOffered);
        leave();
        EXPECT_EQ(Clip()->text(), kOffered);
        EXPECT_TRUE(w.parts.AutoLoadDone);
        Return();
        Settle();
        EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011"));
    }
}

TEST_F(AutoExchangeTest, AltHeldBeforeAnEarlierSwitchIsForgottenOnReturn) {
    w.parts.AutoSave->setChecked(false);
    PressAlt();
    LeaveToOtherProgram();  // the release of Alt never arrives
    Return();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.parts.MaskEdit1->text() == kOffered; }, 2000));
    LeaveToOtherProgram();  // left with the mouse this time
    EXPECT_TRUE(w.parts.AutoLoadDone);
}

// On a desktop that drops a copy made once the keyboard is gone, Alt alone
// copies ahead, and anything but the switch gives back the clipboard, every
// format of it, with the label, the selection and the arming. The offer is read
// while no key waits for it: when it comes to the active program.
class CopyAheadTest : public AutoExchangeTest {
protected:
    void SetUp() override {
        AutoExchangeTest::SetUp();
        exchange->setCopyAhead(true);
        Prepare();
    }
    void Prepare(std::vector<OfferingOwner::Format> formats = ThreeFormats()) {
        toolkit::SetStatusText(w.parts, QStringLiteral("    "));
        fetches.clear();
        Clip()->setMimeData(new OfferingOwner(std::move(formats), fetches));
        Settle();
        w.parts.AutoLoadDone = true;
        w.parts.Memo1->SetText(kOwnText);
        w.parts.Memo1->SetSelStart(3);
        w.parts.Memo1->SetSelLength(4);
    }
    void ExpectGivenBack() {
        const QMimeData *offer = Clip()->mimeData();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->data(QStringLiteral("text/html")), QByteArrayLiteral("<b>4711</b>"));
        EXPECT_EQ(offer->data(QStringLiteral("text/plain")), QByteArrayLiteral("4711"));
        EXPECT_EQ(offer->data(QStringLiteral("application/x-other")), QByteArrayLiteral("\x01\x02"));
        EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
        EXPECT_EQ(w.parts.Memo1->SelStart(), 3);
        EXPECT_EQ(w.parts.Memo1->SelLength(), 4);
        EXPECT_TRUE(w.parts.AutoLoadDone);
        EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::None);
    }
    std::map<QString, int> fetches;
};

TEST_F(CopyAheadTest, AltAloneCopiesAtOnceAndTheSwitchKeepsIt) {
    PressAlt();
    EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::Copied);
    EXPECT_EQ(Clip()->text(), QStringLiteral("003'")) << "the selection, as Alt+Tab copies it";
    EXPECT_FALSE(w.parts.AutoLoadDone);
    LeaveToOtherProgram();
    EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::None);
    EXPECT_EQ(Clip()->text(), QStringLiteral("003'"));
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Text in Zwischenablage kopiert"));
    EXPECT_FALSE(w.parts.AutoLoadDone);
}

TEST_F(CopyAheadTest, NoSwitchGivesEverythingBack) {
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Alt released", [&] { QTest::keyRelease(w.parts.MaskEdit1, Qt::Key_Alt, Qt::NoModifier); }},
        {"Alt+Shift", [&] { QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier); }},
        {"Alt+Ctrl",
         [&] { QTest::keyPress(w.parts.MaskEdit1, Qt::Key_Control, Qt::AltModifier | Qt::ControlModifier); }},
        {"Alt with a menu letter", [&] { QTest::keyPress(w.parts.MaskEdit1, Qt::Key_D, Qt::AltModifier); }},
        {"a click", [&] { QTest::mouseClick(w.parts.Memo1->viewport(), Qt::LeftButton); }},
    };
    for (const auto &[name, next] : ways) {
        SCOPED_TRACE(name);
        Prepare();
        PressAlt();
        ASSERT_EQ(exchange->state().ahead, Exchange::Ahead::Copied);
        next();
        if (std::string_view(name) == "a click") {
            w.parts.Memo1->SetSelStart(3);  // the click itself moved the caret
            w.parts.Memo1->SetSelLength(4);
        }
        ExpectGivenBack();
    }
}

TEST_F(CopyAheadTest, AKeyPressAsksTheOwnerNothing) {
    const int read = OfferingOwner::Total(fetches);
    EXPECT_EQ(read, 3) << "the offer was read when it came";
    PressAlt();
    ASSERT_EQ(exchange->state().ahead, Exchange::Ahead::Copied);
    QTest::keyRelease(w.parts.MaskEdit1, Qt::Key_Alt, Qt::NoModifier);
    ExpectGivenBack();
    Settle();
    PressAlt();  // the program's own offer now
    ASSERT_EQ(exchange->state().ahead, Exchange::Ahead::Copied);
    LeaveToOtherProgram();
    EXPECT_EQ(OfferingOwner::Total(fetches), read);
}

// An offer that cannot be given back whole (a format left out, a late answer) is
// left alone at Alt, and its owner not asked again: the copy is made at the switch.
TEST_F(CopyAheadTest, AClipboardThatCannotBeGivenBackWholeIsLeftAlone) {
    for (const int lateMs : {0, clipboard::ClipboardLook::kPromptAnswerMs + 50}) {
        SCOPED_TRACE(lateMs);
        std::vector<OfferingOwner::Format> formats = ThreeFormats();
        formats[1].lateMs = lateMs;
        if (lateMs == 0)
            formats[2].bytes.clear();
        else
            formats[2].name = QStringLiteral("application/x-late");  // another owner's offer
        Prepare(formats);
        const int read = OfferingOwner::Total(fetches);
        PressAlt();
        EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::None);
        EXPECT_TRUE(w.parts.AutoLoadDone);
        EXPECT_EQ(OfferingOwner::Total(fetches), read) << "Alt asks the owner nothing";
        LeaveToOtherProgram();  // the copy is then made at the switch, as without a Wayland desktop
        EXPECT_EQ(Clip()->text(), QStringLiteral("003'"));
        EXPECT_FALSE(w.parts.AutoLoadDone);
        Return();
        Settle();
    }
}

// With AutoLoad, the return's load asks the owner first; an owner that gave it
// nothing is not asked again for its offer.
TEST_F(CopyAheadTest, TheReturnAsksAnOwnerThatGivesNothingOnce) {
    std::vector<OfferingOwner::Format> formats = ThreeFormats();
    formats[1].bytes.clear();
    LeaveToOtherProgram();
    Prepare(formats);
    w.parts.AutoLoadDone = false;
    const auto boxes = AnswerBoxes([&] {
        Return();
        Settle();
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    const std::map<QString, int> once = {{QStringLiteral("text/plain"), 1}};
    EXPECT_EQ(fetches, once);
}

TEST_F(CopyAheadTest, NothingToCopyCopiesNothingAhead) {
    w.parts.AutoSave->setChecked(false);
    PressAlt();
    EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::None);
    w.parts.AutoSave->setChecked(true);
    QTest::keyRelease(w.parts.MaskEdit1, Qt::Key_Alt, Qt::NoModifier);
    w.parts.Memo1->SetText(QString());
    PressAlt();
    EXPECT_EQ(exchange->state().ahead, Exchange::Ahead::None);
    EXPECT_EQ(Clip()->text(), QStringLiteral("4711"));
}

// The X server's FocusIn event for a window, with the given mode, handed to
// the application's native event filters as the xcb platform plugin does.
void XFocusIn(WId window, std::uint8_t mode) {
    std::array<std::uint8_t, 32> event{};
    event[0] = 9;  // FocusIn
    event[1] = 3;  // NotifyNonlinear: from another program's window
    const auto id = static_cast<std::uint32_t>(window);
    std::memcpy(event.data() + 4, &id, sizeof id);
    event[8] = mode;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &result);
}
constexpr std::uint8_t kNotifyNormal = 0;
constexpr std::uint8_t kNotifyUngrab = 2;

// With a window manager whose task switcher grabs the keyboard, the switch
// away hands the focus back to the window for a moment when the grab ends,
// before the chosen window gets it. That moment is no return: loading then
// would take the program's own copy and lose what the user copies next.
class HandedBackTest : public AutoExchangeTest {
protected:
    void SwitchAwayWithGrab() {
        w.parts.AutoLoadDone = true;
        PressAlt();
        LeaveToOtherProgram();  // the switcher grabs the keyboard
        ASSERT_EQ(Clip()->text(), kOwnCopy);
        XFocusIn(w.window->winId(), kNotifyUngrab);
        Return();  // the grab ends
        Settle();
        EXPECT_EQ(exchange->state().back, Exchange::Return::Awaited);
        EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011")) << "nothing loaded";
        EXPECT_EQ(w.parts.Memo1->Text(), kOwnText);
        OfferText(QStringLiteral("815"));
    }
    void ExpectLoadedOnce() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.MaskEdit1->text() == QStringLiteral("815"); }, 2000));
        EXPECT_TRUE(w.parts.Memo1->Text().isEmpty());
        EXPECT_EQ(exchange->state().back, Exchange::Return::Seen);
        OfferText(QStringLiteral("816"));
        w.window->repaint();
        Settle();
        EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("815"));
    }
};

// Back within Qt's grace time for focus changes: Qt reports nothing, the X server does.
TEST_F(HandedBackTest, AQuickReturnIsSeenInTheFocusTheWindowIsGiven) {
    SwitchAwayWithGrab();
    XFocusIn(w.window->winId(), kNotifyNormal);
    ExpectLoadedOnce();
}

TEST_F(HandedBackTest, ALaterReturnIsAnActivation) {
    SwitchAwayWithGrab();
    LeaveToOtherProgram();  // the chosen window gets the focus
    EXPECT_EQ(exchange->state().back, Exchange::Return::Seen);
    XFocusIn(w.window->winId(), kNotifyNormal);
    Return();
    ExpectLoadedOnce();
}

TEST_F(HandedBackTest, TheFocusGivenToAnotherWindowIsNoReturn) {
    SwitchAwayWithGrab();
    XFocusIn(w.window->winId() + 1, kNotifyNormal);
    Settle();
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011"));
    EXPECT_EQ(exchange->state().back, Exchange::Return::Awaited);
}

TEST_F(AutoExchangeTest, PaintStepsRunAfterThePaint) {
    SetState(w.parts, State::Armed);
    bool loadedInsidePaint = false;
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } watch;
    watch.onPaint = [&] { loadedInsidePaint |= w.parts.AutoLoadDone; };
    w.window->installEventFilter(&watch);
    w.window->repaint();
    w.window->removeEventFilter(&watch);
    EXPECT_FALSE(loadedInsidePaint);
    EXPECT_FALSE(w.parts.AutoLoadDone) << "the steps wait until the paint is over";
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.AutoLoadDone; }, 2000));
}

// Opens a popup menu over the window and lets it close again.
void OpenAndCloseMenuOver(QWidget *window) {
    QMenu menu;
    menu.addAction(QStringLiteral("&Neu"));
    menu.popup(window->mapToGlobal(QPoint(120, 150)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.hide();
}

// A menu, tool tip or box of the program closing over the window uncovers it:
// that is a paint, whatever the window manager reports.
TEST_F(AutoExchangeTest, AMenuClosingOverTheWindowIsAPaint) {
    SetState(w.parts, State::Armed);
    OfferText(QStringLiteral("4711"));
    OpenAndCloseMenuOver(w.window.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.MaskEdit1->text() == QStringLiteral("4711"); }, 2000));
    EXPECT_TRUE(w.parts.Memo1->Text().isEmpty());
    EXPECT_TRUE(w.parts.AutoLoadDone);

    OfferText(QStringLiteral("815"));
    OpenAndCloseMenuOver(w.window.get());
    Settle();
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("4711")) << "a second paint does not load again";
}

TEST_F(AutoExchangeTest, AToolTipClosingOverTheWindowIsAPaint) {
    SetState(w.parts, State::Armed);
    OfferText(QStringLiteral("4711"));
    QToolTip::showText(w.window->mapToGlobal(QPoint(300, 20)), QStringLiteral("Text aus Datei laden"), w.window.get());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.MaskEdit1->text() == QStringLiteral("4711"); }, 2000));
}

TEST_F(AutoExchangeTest, AWindowOfTheProgramClosingElsewhereIsNoPaint) {
    SetState(w.parts, State::Armed);
    OfferText(QStringLiteral("4711"));
    QWidget elsewhere;
    elsewhere.setGeometry(w.window->frameGeometry().right() + 50, 0, 60, 40);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    elsewhere.hide();
    Settle();
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("12'003'123'011"));
}

TEST_F(AutoExchangeTest, CopyThroughTheEditMenuEnablesTheLoadControlsAtOnce) {
    w.parts.AutoLoad->setChecked(false);
    QObject::connect(w.parts.BearbeitenKopieren, &QAction::triggered, w.window.get(),
                     [&] { clipboard::BearbeitenKopierenClick(w.parts); });
    OfferNoText();
    w.window->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.parts.FromClipBoardButton->isEnabled(); }, 2000));
    w.parts.Memo1->selectAll();
    w.parts.Bearbeiten->popup(w.window->mapToGlobal(QPoint(20, 60)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.parts.Bearbeiten));
    QTest::keyClick(w.parts.Bearbeiten, Qt::Key_K);
    ASSERT_EQ(Clip()->text(), kOwnCopy);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.parts.FromClipBoardButton->isEnabled(); }, 2000));
    EXPECT_TRUE(w.parts.BearbeitenFromClipboard->isEnabled());
}

}  // namespace
