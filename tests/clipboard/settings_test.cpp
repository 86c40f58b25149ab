// The settings file: the value rule of one line, reading fixture files
// beside a stand-in for the executable, and the places searched for the file.

#include "clipboard/settings.h"
#include "clipboard/auto_exchange.h"
#include "test_window.h"
#include "toolkit/error.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace clipboard_test;

namespace {

QString DataDir(const char *name) {
    return QStringLiteral(CLIPBOARD_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

// Sets an environment variable for its lifetime, then puts back what was there.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char *name, const QString &value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentVariable() {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    const char *name_;
    bool wasSet_;
    QByteArray old_;
};

// The program's own search for the settings file (ReadClipboardSettings), with a folder as the user's configuration
// folder of the program: $XDG_CONFIG_HOME/belvrano is a link to it, $XDG_CONFIG_DIRS an empty folder, and nothing
// lies beside the test executable.
class ConfigHome {
public:
    explicit ConfigHome(const QString &folder) {
        EXPECT_TRUE(home_.isValid() && system_.isValid());
        EXPECT_TRUE(QFile::link(folder, belvrano()));
    }
    // The settings file of that name as the program finds it.
    QString file(const char *name) const { return QDir(belvrano()).filePath(QString::fromUtf8(name)); }
    void read(toolkit::WindowParts &parts) const {
        EXPECT_TRUE(clipboard::SettingsFilePath(QCoreApplication::applicationDirPath()).isEmpty());
        const EnvironmentVariable home("XDG_CONFIG_HOME", home_.path());
        const EnvironmentVariable system("XDG_CONFIG_DIRS", system_.path());
        clipboard::ReadClipboardSettings(parts);
    }

private:
    QString belvrano() const { return QDir(home_.path()).filePath(QStringLiteral("belvrano")); }

    QTemporaryDir home_;
    QTemporaryDir system_;
};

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
    {"missing", false, true, 0},     {"empty", false, true, 0},           {"autosave_off", false, false, 1},
    {"autosave_on", false, true, 0}, {"several_lines", false, false, 1},  {"comment", true, false, 1},
    {"both_keys", true, true, 0},    {"line_255", true, true, 0},         {"line_256", false, true, 0},
    {"ctrl_z", true, true, 0},       {"lower_case_name", true, false, 1}, {"exact_name_first", true, true, 0},
};

class ReadClipboardSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(ReadClipboardSettingsTest, AppliesFileToCheckBoxes) {
    const SettingsCase &c = GetParam();
    TestWindow w;
    clipboard::UpdateToClipboardButton(w.parts);
    ConfigHome(DataDir(c.dir)).read(w.parts);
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
    ConfigHome(DataDir("several_lines")).read(w.parts);
    // On by the first line, off by the last: the box is set once the whole file was read, to the last value only.
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(w.parts.AutoLoad->isChecked());
}

// A device over bytes that hands out at most a given number of bytes per read, and can fail
// once a given number of bytes was read; it records the largest read asked of it.
class ChoppedDevice : public QIODevice {
public:
    ChoppedDevice(QByteArray bytes, qint64 step, qint64 failAt = -1)
        : bytes_(std::move(bytes)), step_(step), failAt_(failAt) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 largestRead() const { return largestRead_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        largestRead_ = std::max(largestRead_, maxSize);
        if (failAt_ >= 0 && at_ >= failAt_)
            return -1;
        const qint64 n = std::min({maxSize, step_, static_cast<qint64>(bytes_.size()) - at_});
        std::memcpy(data, bytes_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    qint64 failAt_;
    qint64 at_ = 0;
    qint64 largestRead_ = 0;
};

struct LinesRow {
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

const LinesRow kLinesRows[] = {
    {"crlf", "A=1\r\nB=2\r\n", {"A=1", "B=2"}},
    {"lone_cr_and_lf", "A\rB\nC", {"A", "B", "C"}},
    {"lf_cr_is_two_breaks", "A\n\rB", {"A", "", "B"}},
    {"empty_lines_kept", "\r\n\r\nA\r\r", {"", "", "A", ""}},
    {"ctrl_z_ends_text", "A\r\nB\x1a\r\nC=1", {"A", "B"}},
    {"ctrl_z_first",
     "\x1a"
     "AUTOLOAD=1",
     {}},
    {"no_break_at_end", "AUTOSAVE=0", {"AUTOSAVE=0"}},
    {"windows_1252", "\xe4\x80\x81", {QString::fromUtf8("ä€\u0081")}},
    {"nul_is_a_character", QByteArray("A\0B", 3), {QString::fromUtf8("A\0B", 3)}},
    {"long_line_cut", QByteArray(300, 'x') + "\r\n" + QByteArray(255, 'y'), {QString(255, u'x'), QString(255, u'y')}},
};

class ForEachTextLineTest : public testing::TestWithParam<LinesRow> {};

TEST_P(ForEachTextLineTest, SameLinesWhateverTheReadSizes) {
    for (const qint64 step : {1, 2, 3, 1 << 20}) {
        ChoppedDevice device(GetParam().bytes, step);
        QStringList lines;
        EXPECT_TRUE(clipboard::ForEachTextLine(device, [&](const QString &line) { lines.append(line); }));
        EXPECT_EQ(lines, GetParam().lines) << "reads of " << step << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ForEachTextLineTest, testing::ValuesIn(kLinesRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadSettingsFlags, LargeFileIsReadInSmallBuffersAndKeepsLineRule) {
    // 10 MB of lines long beyond the limit, the settings at the end.
    QByteArray bytes;
    const QByteArray longLine = "AUTOLOAD=1 " + QByteArray(1000, ' ') + "N\r\n";
    while (bytes.size() < 10 * 1024 * 1024)
        bytes += longLine;
    bytes += "AUTOSAVE=0\r\n";
    ChoppedDevice device(bytes, 1 << 30);
    const std::optional<clipboard::SettingsFlags> flags = clipboard::ReadSettingsFlags(device);
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(flags->AutoLoad, true) << "the N past the 255th character is cut off";
    EXPECT_EQ(flags->AutoSave, false);
    EXPECT_LE(device.largestRead(), 64 * 1024) << "the file is not read whole";
}

TEST(ReadSettingsFlags, ReadErrorGivesNothing) {
    const QByteArray bytes = "AUTOLOAD=1\r\nAUTOSAVE=0\r\n";
    ChoppedDevice failing(bytes, 4, 12);
    EXPECT_FALSE(clipboard::ReadSettingsFlags(failing).has_value());
    ChoppedDevice whole(bytes, 4);
    const std::optional<clipboard::SettingsFlags> flags = clipboard::ReadSettingsFlags(whole);
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(flags->AutoLoad, true);
    EXPECT_EQ(flags->AutoSave, false);
    ChoppedDevice none("X=1\r\n", 4);
    const std::optional<clipboard::SettingsFlags> unset = clipboard::ReadSettingsFlags(none);
    ASSERT_TRUE(unset.has_value());
    EXPECT_FALSE(unset->AutoLoad.has_value());
    EXPECT_FALSE(unset->AutoSave.has_value());
}

// The lines of a settings file as the reader sees them.
QStringList FileLines(const char *dir) {
    QFile file(DataDir(dir) + QStringLiteral("/ABLAGE.INI"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines;
    EXPECT_TRUE(clipboard::ForEachTextLine(file, [&](const QString &line) { lines.append(line); }));
    return lines;
}

TEST(ForEachTextLine, LineEndsCtrlZAndLength) {
    EXPECT_EQ(FileLines("several_lines"), (QStringList{QStringLiteral("AUTOLOAD=1"), QStringLiteral("AUTOSAVE=0"),
                                                       QStringLiteral("X=J"), QStringLiteral("autoload=0")}));
    EXPECT_TRUE(FileLines("empty").isEmpty());
    EXPECT_EQ(FileLines("ctrl_z").size(), 1);
    const QStringList longLine = FileLines("line_256");
    ASSERT_EQ(longLine.size(), 1);
    EXPECT_EQ(longLine[0].size(), 255);
}

// A NUL byte is a character like any other: it neither ends the line nor the text.
TEST(ReadClipboardSettings, NulBytesAreOrdinaryCharacters) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(QDir(dir.path()).filePath(QStringLiteral("ABLAGE.INI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QByteArray("AUTOLOAD=\0"
                   "1\r\n\0AUTOSAVE=\0N\r\n",
                   22));
    file.close();
    TestWindow w;
    ConfigHome(dir.path()).read(w.parts);
    EXPECT_TRUE(w.parts.AutoLoad->isChecked());
    EXPECT_FALSE(w.parts.AutoSave->isChecked());
}

// A file that cannot be read (SpecialFileTest below has every kind), inside the
// creation handler's guard: the error box, then the window goes on being built.
TEST(ReadClipboardSettings, UnreadableFileIsReportedAndStartUpGoesOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A directory of that name exists but cannot be read as a file, also for root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ABLAGE.INI")));
    const ConfigHome config(dir.path());
    const QString fileName = config.file("ABLAGE.INI");

    TestWindow g;
    bool afterInit = false;
    const auto boxes = AnswerBoxes([&] {
        toolkit::guarded(g.parts.Window, [&] {
            clipboard::UpdateToClipboardButton(g.parts);
            config.read(g.parts);
        });
        afterInit = true;
    });
    EXPECT_TRUE(afterInit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Kann Datei %1 nicht öffnen.").arg(fileName));
    EXPECT_EQ(boxes[0].caption, toolkit::applicationTitle());
    EXPECT_EQ(g.parts.ToClipBoardButton->toolTip(), clipboard::kCopyHintDisabled);
}

struct SpecialFileRow {
    const char *name;
    // Puts something that is no regular file at the given path.
    std::function<void(const QString &path)> make;
};

// Makes a listening socket at the path; it lives until the test ends.
int ListeningSocket(const QString &path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QFile::encodeName(path).toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd, 1), 0);
    return fd;
}

const SpecialFileRow kSpecialFiles[] = {
    {"fifo", [](const QString &p) { EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0644), 0); }},
    {"link_to_dev_zero", [](const QString &p) { EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); }},
    {"link_to_dev_null", [](const QString &p) { EXPECT_TRUE(QFile::link(QStringLiteral("/dev/null"), p)); }},
    {"socket", [](const QString &p) { ListeningSocket(p); }},
    {"directory", [](const QString &p) { EXPECT_TRUE(QDir().mkdir(p)); }},
    {"link_loop", [](const QString &p) { EXPECT_TRUE(QFile::link(p, p)); }},
    {"link_to_fifo",
     [](const QString &p) {
         EXPECT_EQ(mkfifo(QFile::encodeName(p + QStringLiteral(".fifo")).constData(), 0644), 0);
         EXPECT_TRUE(QFile::link(p + QStringLiteral(".fifo"), p));
     }},
};

class SpecialFileTest : public testing::TestWithParam<SpecialFileRow> {};

// Only a regular file is read: anything else (which would wait for a writer, never end or hold no text)
// is reported at once, and both options keep their state.
TEST_P(SpecialFileTest, IsReportedAtOnceAndChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GetParam().make(QDir(dir.path()).filePath(QStringLiteral("ABLAGE.INI")));
    const ConfigHome config(dir.path());
    TestWindow w;
    try {
        config.read(w.parts);
        ADD_FAILURE() << "no error raised";
    } catch (const toolkit::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Kann Datei %1 nicht öffnen").arg(config.file("ABLAGE.INI")));
    }
    EXPECT_FALSE(w.parts.AutoLoad->isChecked());
    EXPECT_TRUE(w.parts.AutoSave->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest, testing::ValuesIn(kSpecialFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// A link to a regular file is followed; only the bytes the file held when it was opened are read.
TEST(ReadClipboardSettings, LinkToARegularFileIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(QDir(dir.path()).filePath(QStringLiteral("echt.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("AUTOLOAD=1\r\nAUTOSAVE=0\r\n");
    file.close();
    ASSERT_TRUE(QFile::link(file.fileName(), QDir(dir.path()).filePath(QStringLiteral("ABLAGE.INI"))));
    TestWindow w;
    ConfigHome(dir.path()).read(w.parts);
    EXPECT_TRUE(w.parts.AutoLoad->isChecked());
    EXPECT_FALSE(w.parts.AutoSave->isChecked());
}

struct DirectoriesRow {
    const char *name;
    std::vector<std::pair<const char *, const char *>> environment;
    QStringList directories;  // after the executable's folder
};

const DirectoriesRow kDirectoriesRows[] = {
    {"unset", {{"HOME", "/home/anna"}}, {"/home/anna/.config/belvrano", "/etc/xdg/belvrano"}},
    {"empty",
     {{"HOME", "/home/anna"}, {"XDG_CONFIG_HOME", ""}, {"XDG_CONFIG_DIRS", ""}},
     {"/home/anna/.config/belvrano", "/etc/xdg/belvrano"}},
    {"relative_home_ignored",
     {{"HOME", "/home/anna"}, {"XDG_CONFIG_HOME", "conf"}},
     {"/home/anna/.config/belvrano", "/etc/xdg/belvrano"}},
    {"set",
     {{"HOME", "/home/anna"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_CONFIG_DIRS", "/a:/b/"}},
     {"/cfg/belvrano", "/a/belvrano", "/b/belvrano"}},
    {"relative_and_empty_dirs_skipped",
     {{"HOME", "/h"}, {"XDG_CONFIG_DIRS", "rel::/a:"}},
     {"/h/.config/belvrano", "/a/belvrano"}},
    {"only_relative_dirs", {{"HOME", "/h"}, {"XDG_CONFIG_DIRS", "rel"}}, {"/h/.config/belvrano", "/etc/xdg/belvrano"}},
};

class SettingsDirectoriesTest : public testing::TestWithParam<DirectoriesRow> {};

TEST_P(SettingsDirectoriesTest, ExecutableFolderFirstThenXdgFolders) {
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    environment.clear();
    for (const auto &[name, value] : GetParam().environment)
        environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    EXPECT_EQ(clipboard::SettingsDirectories(QStringLiteral("/opt/bin"), environment),
              QStringList{QStringLiteral("/opt/bin")} + GetParam().directories);
}

INSTANTIATE_TEST_SUITE_P(Environments, SettingsDirectoriesTest, testing::ValuesIn(kDirectoriesRows),
                         [](const auto &info) { return std::string(info.param.name); });

// Three places to search, each a temporary folder that may get a settings file.
class SettingsPlaces : public testing::Test {
protected:
    QString place(int i) const { return dirs_[i].path(); }
    QStringList places() const { return {place(0), place(1), place(2)}; }
    QString write(int i, const char *name, const QByteArray &bytes) const {
        const QString fileName = QDir(place(i)).filePath(QString::fromUtf8(name));
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return fileName;
    }

private:
    QTemporaryDir dirs_[3];
};

TEST_F(SettingsPlaces, FirstPlaceWithTheFileWins) {
    EXPECT_TRUE(clipboard::FindSettingsFile(places()).isEmpty());
    const QString last = write(2, "ABLAGE.INI", "AUTOLOAD=1\r\n");
    EXPECT_EQ(clipboard::FindSettingsFile(places()), last);
    // A name that differs only in case counts in every place, and an earlier place wins over it.
    const QString middle = write(1, "ablage.ini", "AUTOLOAD=0\r\n");
    EXPECT_EQ(clipboard::FindSettingsFile(places()), middle);
    const QString first = write(0, "ABLAGE.INI", "");
    EXPECT_EQ(clipboard::FindSettingsFile(places()), first);
    EXPECT_EQ(clipboard::FindSettingsFile({QDir(place(0)).filePath(QStringLiteral("missing")), place(2)}), last);
}

TEST_F(SettingsPlaces, UnreadableFileStopsTheSearch) {
    ASSERT_TRUE(QDir(place(1)).mkdir(QStringLiteral("ABLAGE.INI")));
    write(2, "ABLAGE.INI", "AUTOLOAD=1\r\n");
    EXPECT_EQ(clipboard::FindSettingsFile(places()), QDir(place(1)).filePath(QStringLiteral("ABLAGE.INI")));
}

// The program's own search on a new window finds a file of "AUTOLOAD=1" and "AUTOSAVE=0": one click of AutoSave.
void ExpectProgramSetsAutoLoadOnAutoSaveOff() {
    TestWindow w;
    clipboard::UpdateToClipboardButton(w.parts);
    EXPECT_NO_THROW(clipboard::ReadClipboardSettings(w.parts));
    EXPECT_TRUE(w.parts.AutoLoad->isChecked());
    EXPECT_FALSE(w.parts.AutoSave->isChecked());
    EXPECT_EQ(w.autoSaveClicks, 1);
}

// The program's own search: nothing beside the test executable, so the user's configuration folder decides;
// the system folders are not reached once that has the file.
TEST_F(SettingsPlaces, ProgramReadsFileFromConfigHome) {
    ASSERT_TRUE(clipboard::SettingsFilePath(QCoreApplication::applicationDirPath()).isEmpty());
    ASSERT_TRUE(QDir(place(0)).mkdir(QStringLiteral("belvrano")));
    QFile file(QDir(place(0)).filePath(QStringLiteral("belvrano/Ablage.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("AUTOLOAD=1\r\nAUTOSAVE=0\r\n");
    file.close();
    ASSERT_TRUE(QDir(place(1)).mkpath(QStringLiteral("belvrano/ABLAGE.INI")));  // unreadable, never reached
    const EnvironmentVariable home("XDG_CONFIG_HOME", place(0));
    const EnvironmentVariable dirs("XDG_CONFIG_DIRS", place(1));
    ExpectProgramSetsAutoLoadOnAutoSaveOff();
}

// The folder that holds the program comes first: a copy of this test executable beside a settings file reads that
// file, not the one in the user's configuration folder. The copy runs this test alone and takes the first branch.
TEST(ReadClipboardSettings, FileBesideTheProgramComesFirst) {
    if (qEnvironmentVariableIsSet("SETTINGS_TEST_COPY")) {
        ExpectProgramSetsAutoLoadOnAutoSaveOff();
        return;
    }
    QTemporaryDir program, home, system;
    ASSERT_TRUE(program.isValid() && home.isValid() && system.isValid());
    const QString copy = QDir(program.path()).filePath(QStringLiteral("settings_test"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    const auto write = [](const QString &fileName, const QByteArray &bytes) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QDir(program.path()).filePath(QStringLiteral("Ablage.ini")), "AUTOLOAD=1\r\nAUTOSAVE=0\r\n");
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("belvrano")));
    write(QDir(home.path()).filePath(QStringLiteral("belvrano/ABLAGE.INI")), "AUTOLOAD=0\r\nAUTOSAVE=1\r\n");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SETTINGS_TEST_COPY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), system.path());
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(copy, {QStringLiteral("--gtest_filter=ReadClipboardSettings.FileBesideTheProgramComesFirst")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace
