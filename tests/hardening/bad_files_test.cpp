// Files a user may have lying about where the program looks: dictionaries
// and settings files far from what the program writes. Each must give a
// clear behaviour and never a crash or a read past a buffer.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_record.h"
#include "gtest/gtest.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace fs = std::filesystem;

namespace {

constexpr char kIni[] = "sunaro.ini";

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + " [" + std::to_string(i) + "] /x/\n";
    return text;
}

std::string Garbage(std::size_t size) {
    std::mt19937 random(7);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

// Runs in a scratch folder made the current directory, as the popup reads
// the dictionary by its bare name.
class BadDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    ScratchFolder folder_;
    fs::path previous_;
};

// What a popup does with the file, a few hundred times: pick a line, read
// it, parse it and convert its reading.
void PopupsOver(int popups) {
    for (int i = 0; i < popups; ++i) {
        int line = PickRandomLine();
        ASSERT_GE(line, lineCount > 0 ? 1 : 0);
        ASSERT_LE(line, lineCount > 0 ? lineCount : 0);
        ASSERT_EQ(ReadDictionaryLine(lineBuffer, line), 1);
        ASSERT_LT(std::strlen(lineBuffer), static_cast<std::size_t>(kLineBufferSize));
        ParseEntryLine(lineBuffer, &currentEntry);
        ASSERT_LE(currentEntry.glossCount, kMaxGlosses);
        KanaToRomaji(currentEntry.reading);
        HiraganaToKatakana(currentEntry.reading);
        KatakanaToHiragana(currentEntry.headword);
    }
}

TEST_F(BadDictionary, EveryPopupReadsALineAndStaysInsideIt) {
    std::string tenMegabyteLine(10u << 20, '\xB0');
    for (std::size_t i = 0; i < tenMegabyteLine.size(); i += 7) tenMegabyteLine[i] = ' ';
    const std::string manyLines = NumberedLines(100000);

    struct Case {
        const char* name;
        std::string content;
        int line;              // a line number to read after the popups
        std::string expected;  // what that read gives
    } cases[] = {
        // NULs end the text early; lone lead bytes are cut, never read past.
        {"binary garbage", Garbage(1u << 16), 0, ""},
        // A line without end is read in 511-byte pieces, 1,000 of them at most.
        {"one 10 MB line", tenMegabyteLine + "\n", 1000, tenMegabyteLine.substr(999 * 511, 511)},
        // Only the first 1,000 lines are ever chosen.
        {"100,000 lines", manyLines, 1000, "line 1000 [1000] /x/\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream("sunaro.snr", std::ios::binary) << c.content;
        lineCount = kAssumedLineCount;
        PopupsOver(300);
        EXPECT_LE(lineCount, kAssumedLineCount);
        EXPECT_EQ(ReadDictionaryLine(lineBuffer, c.line), 1);
        EXPECT_EQ(std::string(lineBuffer), c.expected);
    }
    EXPECT_EQ(lineCount, kAssumedLineCount) << "the long files are never found to end";
}

// The state of a fresh program start.
void ProgramStart() {
    std::memset(&Settings, 0, sizeof Settings);
    JoyoFlag = 1;
    FontFolder[0] = '\0';
}

TEST(BadSettingsFile, NearlyAMegabyteIsReadAndKeptWhole) {
    ScratchFolder folder;
    std::string filler;
    while (filler.size() < 1000000) filler += "[Notes]\n" + std::string(2000, 'n') + "=1\n";
    folder.write(kIni, filler + "[PopupSetup]\nTime=7\nArea=3\n[GeneralSetup]\nCharSet=Katakana\n");

    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.Time, 7);
    EXPECT_EQ(Settings.Area, 3);
    EXPECT_EQ(Settings.CharSet, 2);
    EXPECT_EQ(Settings.DictEntry, 0) << "a key missing from an existing file";

    Settings.Time = 20;
    EXPECT_EQ(WriteSettings(kIni), 1);
    std::string written = folder.read(kIni);
    EXPECT_EQ(written.compare(0, filler.size(), filler), 0) << "the other sections are kept";
    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.Time, 20);
    EXPECT_EQ(Settings.CharSet, 2);
}

// Larger files (a runaway editor, a sparse file of a gigabyte) are not read
// at all: the defaults, one line saying why, and the file left as it is.
TEST(BadSettingsFile, MoreThanAMegabyteIsRefusedWithOneLineAndNotWritten) {
    ScratchFolder folder;
    const std::string newlines(10u << 20, '\n');
    folder.write(kIni, newlines + "[PopupSetup]\nTime=7\n");
    const std::string sparse = folder.file("sparse.ini");
    std::ofstream(sparse, std::ios::binary) << "[PopupSetup]\nTime=9\n";
    ASSERT_EQ(truncate(sparse.c_str(), 1ll << 30), 0);

    for (const char* name : {kIni, "sparse.ini"}) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(stat(folder.file(name).c_str(), &before), 0);
        ProgramStart();
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadSettings(name), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("is larger than 1 MB"), std::string::npos) << said;
        EXPECT_EQ(Settings.Time, 0);
        EXPECT_EQ(Settings.CharSet, 1);
        EXPECT_EQ(Settings.DictEntry, 11);
        EXPECT_EQ(WriteSettings(name), 0);
        struct stat after {};
        ASSERT_EQ(stat(folder.file(name).c_str(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    }
}

TEST(BadSettingsFile, NearlyAMegabyteOfOneUnendedLineReadsAsNoKeys) {
    ScratchFolder folder;
    folder.write(kIni, std::string(1000000, '['));
    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.CharSet, 1);
    EXPECT_EQ(Settings.FileType, 1);
    EXPECT_EQ(Settings.Joyo, 1);
    EXPECT_EQ(Settings.FontPath[0], '\0');
}

// A folder where the settings file belongs cannot be read as one: it counts
// as a missing file, the defaults are taken, and the write that follows
// fails without touching the folder.
TEST(BadSettingsFile, AFolderInItsPlaceGivesTheDefaults) {
    ScratchFolder folder;
    fs::create_directory(folder.file(kIni));
    ProgramStart();
    EXPECT_EQ(ReadSettings(kIni), 0);
    EXPECT_EQ(Settings.CharSet, 1);
    EXPECT_EQ(Settings.DictEntry, 11);
    EXPECT_EQ(Settings.DictYomi, 4);
    EXPECT_EQ(Settings.DictTran, 8);
    EXPECT_TRUE(fs::is_directory(folder.file(kIni)));
    EXPECT_EQ(WriteSettings(kIni), 0);
}

}  // namespace
