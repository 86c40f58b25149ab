// Copy of the text area to the clipboard, load of the number field from it,
// the question before a load, the status label and the load controls.

#include "clipboard/clipboard_transfer.h"
#include "test_window.h"

#include <QTest>
#include <QUrl>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace clipboard_test;

namespace {

struct CopyCase {
    const char *name;
    int selStart;
    int selLength;
    const char *expectedClipboard;
    int selStartAfter;
    int selLengthAfter;
};

// "12\r\nzwölf\r\nelf": a line break counts as two characters in the selection.
const CopyCase kCopyCases[] = {
    {"NothingSelectedCopiesAllAndDeselects", 0, 0, "12\nzwölf\nelf", 0, 0},
    {"CaretInsideCopiesAllAndLeavesCaretAtStart", 5, 0, "12\nzwölf\nelf", 0, 0},
    {"WholeTextSelectedByUserIsDeselected", 0, 14, "12\nzwölf\nelf", 0, 0},
    {"PartKeepsItsSelection", 4, 5, "zwölf", 4, 5},
    {"PartAcrossLineBreak", 1, 6, "2\nzwö", 1, 6},
};

class CopyTextToClipboardTest : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextToClipboardTest, CopiesSelectionOrWholeText) {
    const CopyCase &c = GetParam();
    TestWindow w;
    w.parts.Memo1->SetText(QStringLiteral("12\r\nzwölf\r\nelf"));
    w.parts.Memo1->SetSelStart(c.selStart);
    w.parts.Memo1->SetSelLength(c.selLength);
    OfferText(QStringLiteral("vorher"));
    w.parts.ClipboardChanged = true;

    clipboard::CopyTextToClipboard(w.parts);

    EXPECT_EQ(Clip()->text(), QString::fromUtf8(c.expectedClipboard));
    EXPECT_EQ(w.parts.Memo1->SelStart(), c.selStartAfter);
    EXPECT_EQ(w.parts.Memo1->SelLength(), c.selLengthAfter);
    EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("12\r\nzwölf\r\nelf"));
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Text in Zwischenablage kopiert"));
    EXPECT_TRUE(w.parts.ClipboardChanged) << "copying leaves the flag alone";
}

INSTANTIATE_TEST_SUITE_P(Selections, CopyTextToClipboardTest, testing::ValuesIn(kCopyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CopyTextToClipboard, EmptyTextAreaChangesNothing) {
    TestWindow w;
    OfferText(QStringLiteral("fremd"));
    clipboard::CopyTextToClipboard(w.parts);
    EXPECT_EQ(Clip()->text(), QStringLiteral("fremd"));
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
}

// The status label grows with its text: the whole of it shows, not its first letters.
TEST(StatusLabel, FitsEveryTextItIsGiven) {
    TestWindow w;
    QLabel &label = *w.parts.ClipboardChangedLabel;
    w.parts.Memo1->SetText(QStringLiteral("12"));
    clipboard::CopyTextToClipboard(w.parts);
    EXPECT_EQ(label.text(), QStringLiteral("Text in Zwischenablage kopiert"));
    EXPECT_GE(label.width(), label.sizeHint().width());
    EXPECT_GE(label.height(), label.sizeHint().height());

    OfferText(QStringLiteral("99"));
    clipboard::LoadNumberFromClipboard(w.parts);
    EXPECT_EQ(label.text(), QStringLiteral("   "));
    EXPECT_EQ(label.width(), label.sizeHint().width());
}

TEST(ToClipBoardButtonClick, RefreshesLoadControlsFromClipboard) {
    TestWindow w;
    OfferNoText();
    w.parts.FromClipBoardButton->setEnabled(false);
    w.parts.BearbeitenFromClipboard->setEnabled(false);
    w.parts.Memo1->AddLine(QStringLiteral("4711"));
    clipboard::ToClipBoardButtonClick(w.parts);
    EXPECT_EQ(Clip()->text(), QStringLiteral("4711\n")) << "an added line ends with a line break";
    EXPECT_TRUE(w.parts.FromClipBoardButton->isEnabled());
    EXPECT_TRUE(w.parts.BearbeitenFromClipboard->isEnabled());

    TestWindow empty;
    OfferNoText();
    clipboard::ToClipBoardButtonClick(empty.parts);
    EXPECT_FALSE(empty.parts.FromClipBoardButton->isEnabled());
    EXPECT_FALSE(empty.parts.BearbeitenFromClipboard->isEnabled());
    EXPECT_EQ(empty.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
}

// A window in a state that a load must reset: a name, a selection, the flag set.
void PrepareForLoad(TestWindow &w) {
    w.parts.Memo1->SetText(QStringLiteral("eins\r\nzwei"));
    w.parts.Memo1->SetSelStart(2);
    w.parts.Memo1->SetSelLength(5);
    w.parts.CurrentFileName = QStringLiteral("/tmp/brief.txt");
    w.parts.ClipboardChanged = true;
    w.parts.ClipboardChangedLabel->setText(QStringLiteral("Zwischenablage wurde verändert"));
}

void ExpectLoaded(const TestWindow &w, const QString &number) {
    EXPECT_EQ(w.parts.MaskEdit1->text(), number);
    EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("eins\r\nzwei"));
    EXPECT_EQ(w.parts.Memo1->SelStart(), 0);
    EXPECT_EQ(w.parts.Memo1->SelLength(), 0);
    EXPECT_TRUE(w.parts.CurrentFileName.isEmpty());
    EXPECT_FALSE(w.parts.ClipboardChanged);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("   "));
}

void ExpectUntouched(const TestWindow &w, const QString &number) {
    EXPECT_EQ(w.parts.MaskEdit1->text(), number);
    EXPECT_EQ(w.parts.Memo1->SelStart(), 2);
    EXPECT_EQ(w.parts.Memo1->SelLength(), 5);
    EXPECT_EQ(w.parts.CurrentFileName, QStringLiteral("/tmp/brief.txt"));
    EXPECT_TRUE(w.parts.ClipboardChanged);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Zwischenablage wurde verändert"));
}

TEST(LoadNumberFromClipboard, ReplacesWholeFieldWithClipboardText) {
    TestWindow w;
    PrepareForLoad(w);
    OfferText(QStringLiteral("Summe: 1 234 Fr."));
    const auto boxes = AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); });
    EXPECT_TRUE(boxes.empty());
    ExpectLoaded(w, QStringLiteral("Summe: 1 234 Fr."));
}

TEST(LoadNumberFromClipboard, NoTextOnClipboardIsReportedAndChangesNothing) {
    TestWindow w;
    PrepareForLoad(w);
    OfferNoText();
    const auto boxes = AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Mitteilung"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    EXPECT_EQ(boxes[0].buttons.size(), 1u);
    ExpectUntouched(w, QStringLiteral("12'003'123'011"));
}

TEST(LoadNumberFromClipboard, FileLinksAloneAreNoText) {
    TestWindow w;
    PrepareForLoad(w);
    auto *data = new QMimeData;  // what a file manager offers for a copied file
    data->setUrls({QUrl(QStringLiteral("file:///tmp/brief.txt"))});
    Clip()->setMimeData(data);
    EXPECT_FALSE(clipboard::ClipboardHoldsText(w.parts));
    const auto boxes = AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    ExpectUntouched(w, QStringLiteral("12'003'123'011"));
}

// Binary data alone is no text; a text holding control characters is loaded as it is, one line.
TEST(LoadNumberFromClipboard, BinaryDataIsNoTextAndControlCharactersStay) {
    TestWindow w;
    PrepareForLoad(w);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\0\x01\xFF\xFE 12", 7));
    Clip()->setMimeData(data);
    const auto boxes = AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    ExpectUntouched(w, QStringLiteral("12'003'123'011"));

    OfferText(
        QStringLiteral("1\t2\x01"
                       "3\x7F"
                       "4"));
    EXPECT_TRUE(AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); }).empty());
    EXPECT_EQ(w.parts.MaskEdit1->Text(), QStringLiteral("1\t2\x01"
                                                        "3\x7F"
                                                        "4"));
}

TEST(FromClipBoardButtonClick, EmptyFieldLoadsWithoutAsking) {
    TestWindow w;
    PrepareForLoad(w);
    w.parts.MaskEdit1->clear();
    OfferText(QStringLiteral("99"));
    const auto boxes = AnswerBoxes([&] { clipboard::FromClipBoardButtonClick(w.parts); });
    EXPECT_TRUE(boxes.empty());
    ExpectLoaded(w, QStringLiteral("99"));
}

TEST(FromClipBoardButtonClick, AsksBeforeReplacingANumber) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TestWindow w;
        PrepareForLoad(w);
        OfferText(QStringLiteral("99"));
        const auto boxes = AnswerBoxes([&] { clipboard::FromClipBoardButtonClick(w.parts); }, {ok});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Aus Zwischenablage laden"));
        EXPECT_EQ(boxes[0].text, QStringLiteral("Die augenblickliche Zahl geht verloren!\nTrotzdem laden?"));
        EXPECT_EQ(boxes[0].buttons.size(), 2u);
        if (ok)
            ExpectLoaded(w, QStringLiteral("99"));
        else
            ExpectUntouched(w, QStringLiteral("12'003'123'011"));
    }
}

TEST(FromClipBoardButtonClick, AsksFirstThenReportsMissingText) {
    TestWindow w;
    PrepareForLoad(w);
    OfferNoText();
    w.parts.FromClipBoardButton->setEnabled(true);
    const auto boxes = AnswerBoxes([&] { clipboard::FromClipBoardButtonClick(w.parts); }, {true, true});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Aus Zwischenablage laden"));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    ExpectUntouched(w, QStringLiteral("12'003'123'011"));
    EXPECT_TRUE(w.parts.FromClipBoardButton->isEnabled()) << "the load controls are not refreshed here";
}

// An owner of the clipboard that counts the questions it gets: whether it offers
// text (each of them a wait of up to 5 s for an owner that does not answer), and for the text.
class CountingOwner : public QMimeData {
public:
    CountingOwner(QString text, int &asked, int &fetched) : text_(std::move(text)), asked_(asked), fetched_(fetched) {}
    bool hasFormat(const QString &format) const override {
        ++asked_;
        return format == QStringLiteral("text/plain");
    }
    QStringList formats() const override {
        ++asked_;
        return {QStringLiteral("text/plain")};
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override {
        if (!format.startsWith(QStringLiteral("text/plain")))
            return {};
        ++fetched_;
        return text_;
    }

private:
    QString text_;
    int &asked_;
    int &fetched_;
};

// Within one action the owner is asked once: a paint refreshing both controls,
// a load with its question and the paints while its boxes are open. The next
// action, and another owner, ask anew.
TEST(ClipboardLook, OneActionAsksTheOwnerOnce) {
    TestWindow w;
    int asked = 0;
    int fetched = 0;
    Clip()->setMimeData(new CountingOwner(QStringLiteral("4711"), asked, fetched));
    clipboard::RefreshLoadControls(w.parts);
    clipboard::RefreshLoadControls(w.parts);
    EXPECT_EQ(asked, 1) << "one paint, or two, refreshing both load controls";
    EXPECT_TRUE(w.parts.FromClipBoardButton->isEnabled());

    QTest::mouseClick(w.parts.Memo1->viewport(), Qt::LeftButton);  // the user's next action
    const auto boxes = AnswerBoxes([&] {
        clipboard::FromClipBoardButtonClick(w.parts);
        clipboard::RefreshLoadControls(w.parts);  // the paint after the question closed
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(w.parts.MaskEdit1->Text(), QStringLiteral("4711"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(fetched, 1);

    QTest::keyClick(w.parts.MaskEdit1, Qt::Key_Shift);
    clipboard::RefreshLoadControls(w.parts);
    EXPECT_EQ(asked, 3) << "a key press in the window begins the next action";

    int askedNew = 0;
    Clip()->setMimeData(new CountingOwner(QStringLiteral("815"), askedNew, fetched));
    clipboard::RefreshLoadControls(w.parts);
    EXPECT_EQ(askedNew, 1) << "another owner is asked anew";
}

// An owner that offers text but delivers none (it gave up, or ended, in the
// middle of the transfer): the load is one without text and changes nothing.
TEST(LoadNumberFromClipboard, TextThatDoesNotArriveIsNoTextAndChangesNothing) {
    TestWindow w;
    PrepareForLoad(w);
    int asked = 0;
    int fetched = 0;
    Clip()->setMimeData(new CountingOwner(QString(), asked, fetched));
    bool beforeLoading = false;
    const auto boxes = AnswerBoxes([&] {
        clipboard::LoadNumberFromClipboard(w.parts, [&] { beforeLoading = true; });
        clipboard::RefreshLoadControls(w.parts);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    ExpectUntouched(w, QStringLiteral("12'003'123'011"));
    EXPECT_FALSE(beforeLoading);
    EXPECT_FALSE(w.parts.FromClipBoardButton->isEnabled()) << "within the action it counts as no text";
    EXPECT_EQ(fetched, 1);
}

// Another program's offer is read once for each time the clipboard changes
// hands, every format of it; its copies are made without asking the owner again.
TEST(ClipboardLook, KeepsEveryFormatOnceAndCopiesItWithoutAsking) {
    TestWindow w;
    std::map<QString, int> fetches;
    std::vector<OfferingOwner::Format> formats = ThreeFormats();
    // A bridge between Wayland and X programs offers the X selection's own requests as formats.
    formats.push_back({QStringLiteral("TARGETS"), QByteArray()});
    Clip()->setMimeData(new OfferingOwner(formats, fetches));
    clipboard::ClipboardLook &look = clipboard::ClipboardLook::Of(w.parts);
    EXPECT_EQ(look.CopyOfOffer(), nullptr) << "nothing kept yet, and the owner is not asked for it";
    EXPECT_EQ(OfferingOwner::Total(fetches), 0);
    look.KeepOffer();
    const std::map<QString, int> once = {{QStringLiteral("text/html"), 1},
                                         {QStringLiteral("text/plain"), 1},
                                         {QStringLiteral("application/x-other"), 1}};
    EXPECT_EQ(fetches, once);
    for (int copies = 0; copies < 2; ++copies) {
        const std::unique_ptr<QMimeData> copy = look.CopyOfOffer();
        ASSERT_NE(copy, nullptr);
        for (const OfferingOwner::Format &f : ThreeFormats())
            EXPECT_EQ(copy->data(f.name), f.bytes) << f.name.toStdString();
        EXPECT_FALSE(copy->hasFormat(QStringLiteral("TARGETS")));
    }
    QTest::keyClick(w.parts.MaskEdit1, Qt::Key_Shift);  // a new action: the same owner
    look.KeepOffer();
    EXPECT_EQ(fetches, once);

    std::map<QString, int> newFetches;
    Clip()->setMimeData(new OfferingOwner(ThreeFormats(), newFetches));
    EXPECT_EQ(look.CopyOfOffer(), nullptr) << "the old owner's offer is gone with it";
    look.KeepOffer();
    EXPECT_EQ(OfferingOwner::Total(newFetches), 3) << "another owner is read anew";
}

// An owner that leaves a format out, answers late or offers too much is asked
// no further, and its offer is not kept: a copy would not be whole.
TEST(ClipboardLook, AnOfferThatDoesNotArriveWholeAndSoonIsNotKept) {
    struct Case {
        const char *name;
        OfferingOwner::Format second;
    };
    const Case cases[] = {
        {"delivers nothing", {QStringLiteral("text/plain"), QByteArray()}},
        {"answers late",
         {QStringLiteral("text/plain"), QByteArrayLiteral("4711"), clipboard::ClipboardLook::kPromptAnswerMs + 50}},
        {"more than the limit",
         {QStringLiteral("text/plain"), QByteArray(clipboard::ClipboardLook::kKeptOfferLimit, 'x')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        std::map<QString, int> fetches;
        std::vector<OfferingOwner::Format> formats = ThreeFormats();
        formats[1] = c.second;
        Clip()->setMimeData(new OfferingOwner(formats, fetches));
        clipboard::ClipboardLook &look = clipboard::ClipboardLook::Of(w.parts);
        look.KeepOffer();
        look.KeepOffer();
        const std::map<QString, int> untilTheSecond = {{QStringLiteral("text/html"), 1},
                                                       {QStringLiteral("text/plain"), 1}};
        EXPECT_EQ(fetches, untilTheSecond);
        EXPECT_EQ(look.CopyOfOffer(), nullptr);
    }
}

// A bridge between Wayland and X programs claims the clipboard anew for the same
// owner when the focus moves between the program's windows: while the program is
// active, an offer of the formats that did not arrive is not read again.
TEST(ClipboardLook, TheSameOfferClaimedAgainIsNotReadAgain) {
    TestWindow w;
    std::map<QString, int> fetches;
    std::vector<OfferingOwner::Format> formats = ThreeFormats();
    formats[0].bytes.clear();
    Clip()->setMimeData(new OfferingOwner(formats, fetches));
    clipboard::ClipboardLook &look = clipboard::ClipboardLook::Of(w.parts);
    look.KeepOffer();
    ASSERT_EQ(OfferingOwner::Total(fetches), 1);
    Clip()->setMimeData(new OfferingOwner(formats, fetches));
    look.KeepOffer();
    EXPECT_EQ(OfferingOwner::Total(fetches), 1);
    Clip()->setMimeData(new OfferingOwner(ThreeFormats(), fetches));
    look.KeepOffer();
    EXPECT_EQ(OfferingOwner::Total(fetches), 1) << "the same formats";
    std::vector<OfferingOwner::Format> other = ThreeFormats();
    other.pop_back();
    Clip()->setMimeData(new OfferingOwner(other, fetches));
    look.KeepOffer();
    EXPECT_EQ(OfferingOwner::Total(fetches), 3) << "another offer is read";
    EXPECT_NE(look.CopyOfOffer(), nullptr);
}

// A load that got no text from the owner was the owner's answer for the moment:
// the offer is not read after it.
TEST(ClipboardLook, NoOfferIsReadFromAnOwnerThatGaveTheLoadNothing) {
    TestWindow w;
    PrepareForLoad(w);
    std::map<QString, int> fetches;
    std::vector<OfferingOwner::Format> formats = ThreeFormats();
    formats[1].bytes.clear();
    Clip()->setMimeData(new OfferingOwner(formats, fetches));
    const auto boxes = AnswerBoxes([&] { clipboard::LoadNumberFromClipboard(w.parts); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Zwischenablage enthält keinen Text"));
    const int asked = OfferingOwner::Total(fetches);
    EXPECT_GE(asked, 1);
    clipboard::ClipboardLook::Of(w.parts).KeepOffer();
    EXPECT_EQ(OfferingOwner::Total(fetches), asked);
    EXPECT_EQ(clipboard::ClipboardLook::Of(w.parts).CopyOfOffer(), nullptr);
}

}  // namespace
