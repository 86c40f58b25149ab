// The settings file: the value rule of one line, and reading fixture files
// beside a stand-in for the executable.

#include "clipboard/auto_exchange.h"
#include "clipboard/settings.h"
#include "test_window.h"
#include "toolkit/error.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clipboard_test;

namespace {

QString DataDir(const char *name) {
    return QStringLiteral(CLIPBOARD_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

struct FlagRow {
    const char *line;
    bool on;
};

// The worked values: the line as written in the file, the option's new state.
const FlagRow kFlagRows[] = {
    {"AUTOLOAD=1", true},
    {"autosave=true", true},
    {"AutoLoad = Ja", true},
    {"AUTOSAVE=yes", true},
    {"AUTOLOAD=0", false},
    {"AUTOSAVE=False", false},
    {"AUTOLOAD=nein", false},
    {"AUTOSAVE=on", false},
    {"AUTOLOAD=off", false},
    {"AUTOLOAD=10", true},
    {"AUTOSAVE=2", false},
    {"AUTOLOAD=", false},
    {"AUTOLOAD", false},
    {"AUTOLOAD=Januar", false},
    {"NOAUTOLOAD=1", true},
    {"AUTOLOAD=1 AUTOSAVE=0", true},
    {"; AUTOSAVE", false},
    // Beyond the worked values: the value starts after the first "=", and only a to z change case.
    {"AUTOLOAD=1=n", false},
    {"AUTOLOAD1=", false},
    {"AUTOLOAD=ä", false},
    {"AUTOLOAD=true", true},
    {"AUTOLOAD=truefalse", false},
};

class ReadIniFlagTest : public testing::TestWithParam<FlagRow> {};

TEST_P(ReadIniFlagTest, LastTokenInOrderDecides) {
    EXPECT_EQ(clipboard::ReadIniFlag(QString::fromUtf8(GetParam().line)), GetParam().on) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, ReadIniFlagTest, testing::ValuesIn(kFlagRows));

struct SettingsCase {
    const char *dir;
    bool autoLoad;
    bool autoSave;
    int autoSaveClicks;
};

const SettingsCase kSettingsCases[] = {
    {"missing", false, true, 0},
    {"empty", false, true, 0},
    {"autosave_off", false, false, 1},
    {"autosave_on", false, true, 0},
    {"several_lines", false, false, 1},
    {"comment", true, false, 1},
    {"both_keys", true, true, 0},
    {"line_255", true, true, 0},
    {"line_256", false, true, 0},
    {"ctrl_z", true, true, 0},
    {"lower_case_name", true, false, 1},
    {"exact_name_first", true, true, 0},
};

class ReadClipboardSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(ReadClipboardSettingsTest, AppliesFileToCheckBoxes) {
    const SettingsCase &c = GetParam();
    TestWindow w;
    clipboard::UpdateToClipboardButton(w.parts);
    clipboard::ReadClipboardSettings(w.parts, DataDir(c.dir));
    EXPECT_EQ(w.parts.AutoLoad->isChecked(), c.autoLoad);
    EXPECT_EQ(w.parts.AutoSave->isChecked(), c.autoSave);
    EXPECT_EQ(w.autoSaveClicks, c.autoSaveClicks);
    EXPECT_EQ(w.parts.ToClipBoardButton->isEnabled(), !c.autoSave) << "the click handler brought the button in line";
    EXPECT_EQ(w.parts.ToClipBoardButton->toolTip(),
              c.autoSave ? clipboard::kCopyHintDisabled : clipboard::kCopyHintEnabled);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadClipboardSettingsTest, testing::ValuesIn(kSettingsCases),
                         [](const auto &info) { return std::string(info.param.dir); });

TEST(ReadClipboardSettings, KeyOnSeveralLinesLastOneDecides) {
    TestWindow w;
    QSignalSpy toggled(w.parts.AutoLoad, &QCheckBox::toggled);
    clipboard::ReadClipboardSettings(w.parts, DataDir("several_lines"));
    EXPECT_EQ(toggled.count(), 2) << "on by the first line, off by the last";
    EXPECT_FALSE(w.parts.AutoLoad->isChecked());
}

TEST(LoadTextLines, LineEndsCtrlZAndLength) {
    const QStringList lines = clipboard::LoadTextLines(DataDir("several_lines") + QStringLiteral("/ABLAGE.INI"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("AUTOLOAD=1"), QStringLiteral("AUTOSAVE=0"), QStringLiteral("X=J"),
                                  QStringLiteral("autoload=0")}));
    EXPECT_TRUE(clipboard::LoadTextLines(DataDir("empty") + QStringLiteral("/ABLAGE.INI")).isEmpty());
    EXPECT_EQ(clipboard::LoadTextLines(DataDir("ctrl_z") + QStringLiteral("/ABLAGE.INI")).size(), 1);
    const QStringList longLine = clipboard::LoadTextLines(DataDir("line_256") + QStringLiteral("/ABLAGE.INI"));
    ASSERT_EQ(longLine.size(), 1);
    EXPECT_EQ(longLine[0].size(), 255);
}

TEST(ReadClipboardSettings, UnreadableFileIsReportedAndStartUpGoesOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A directory of that name exists but cannot be read as a file, also for root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ABLAGE.INI")));
    const QString fileName = QDir(dir.path()).filePath(QStringLiteral("ABLAGE.INI"));

    TestWindow w;
    try {
        clipboard::ReadClipboardSettings(w.parts, dir.path());
        ADD_FAILURE() << "no error raised";
    } catch (const toolkit::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Kann Datei %1 nicht öffnen").arg(fileName));
    }
    EXPECT_FALSE(w.parts.AutoLoad->isChecked());
    EXPECT_TRUE(w.parts.AutoSave->isChecked());

    // Inside the creation handler's guard: the error box, then the window goes on being built.
    TestWindow g;
    bool afterInit = false;
    const auto boxes = AnswerBoxes([&] {
        toolkit::guarded(g.parts.Window, [&] {
            clipboard::UpdateToClipboardButton(g.parts);
            clipboard::ReadClipboardSettings(g.parts, dir.path());
        });
        afterInit = true;
    });
    EXPECT_TRUE(afterInit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Kann Datei %1 nicht öffnen.").arg(fileName));
    EXPECT_EQ(boxes[0].caption, toolkit::applicationTitle());
    EXPECT_EQ(g.parts.ToClipBoardButton->toolTip(), clipboard::kCopyHintDisabled);
}

}  // namespace
