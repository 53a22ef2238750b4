/*
 * Exercises loading settings from an ini file, writing them back, and committing an edited draft
 * to the live settings. Settings, SettingsDraft, JoyoFlag and FontFolder are shared by the whole
 * process, so a simulated start clears them through ProgramStart before ReadSettings fills them.
 * ReadSettings gives 1 when it found a file and 0 on a first start, when it also tries to write
 * the default file. Tests that touch the file create a ScratchFolder first, because the bare ini
 * name resolves there. The last two tests check the name and palette lookups alone.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/kernel/profile.h"

namespace {

const char kIni[] = "sunaro.ini";

// Compared byte for byte, so section order, key order, the blank line between sections and the
// missing one at the end all count. LookCharSet=Kanji is the written form of index 0,
// CharSet=Hiragana of index 1.
const char kFirstStartFile[] =
    "[GeneralSetup]\n"
    "FontPath=\n"
    "DictPath=\n"
    "CharSet=Hiragana\n"
    "LookCharSet=Kanji\n"
    "\n"
    "[IndexSetup]\n"
    "SkillLevel=0\n"
    "Joyo=1\n"
    "\n"
    "[PopupSetup]\n"
    "Time=0\n"
    "Area=0\n"
    "\n"
    "[Colors]\n"
    "NonJoyo=0\n"
    "DictEntry=11\n"
    "DictYomi=4\n"
    "DictTran=8\n";

// The state of a fresh program start, then the start-up's two calls.
void ProgramStart() {
    // Clearing comes before SetDefaultSettings, which would otherwise have its values wiped.
    // ReadSettings is left to the caller, who may need to put a file in place first.
    std::memset(&Settings, 0, sizeof Settings);
    std::memset(&SettingsDraft, 0, sizeof SettingsDraft);
    // These two live outside the Settings structure, so the memset does not reset them.
    JoyoFlag = 1;
    FontFolder[0] = '\0';
    SetDefaultSettings();
}

TEST(Settings, FirstStartWritesTheDefaultFile) {
    ScratchFolder folder;
    ProgramStart();
    // No file exists yet: 0 reports the first start, and the default file must now be on disk.
    EXPECT_EQ(ReadSettings(kIni), 0);
    EXPECT_EQ(folder.read(kIni), kFirstStartFile);
    EXPECT_EQ(Settings.Time, 0);
    EXPECT_EQ(Settings.Area, 0);
    EXPECT_EQ(Settings.CharSet, 1);
    EXPECT_EQ(Settings.LookCharSet, 0);
    EXPECT_EQ(Settings.DictEntry, 11);
    EXPECT_EQ(Settings.Background, 2);
    EXPECT_EQ(Settings.FileType, 1) << "the same file type as after any restart";
    EXPECT_EQ(JoyoFlag, 1);

    // Read back, the file gives the same settings and writes the same bytes.
    ProgramStart();
    // ProgramStart has wiped the memory, so the values checked here come from the file or from the
    // rule for missing keys.
    EXPECT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.LookCharSet, 0);
    EXPECT_EQ(Settings.FileType, 1) << "not in the file: the missing-key value";
    EXPECT_EQ(WriteSettings(kIni), 1);
    EXPECT_EQ(folder.read(kIni), kFirstStartFile);
}

// One ini text and what must follow from it. `check` runs between ReadSettings and WriteSettings;
// a null `writtenBack` skips the search in the rewritten file.
struct FileCase {
    const char* name;
    std::string file;
    std::function<void()> check;
    const char* writtenBack = nullptr;  // a line expected in the file after WriteSettings
};

// Each letter depends on its position alone, so Long(119) is exactly the first 119 characters of
// Long(150) and can stand for the truncated path.
std::string Long(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

TEST(Settings, ReadingAnExistingFile) {
    // Numbers outside a field's range wrap or fall back. SkillLevel 255 comes back as -1 and 256
    // as 0, as a signed low byte would; 3 is kept, while 4 and 7 become 0. Time 70000 loses 65536
    // and leaves 4464. For "5junk" the leading digits count, and the first of two equal keys wins,
    // so the later NonJoyo=9 is ignored.
    const FileCase cases[] = {
        {"no_colors_section", "[GeneralSetup]\nCharSet=Romaji\n",
         [] {
             // A missing colour in an existing file reads as 0, not as the first start's 11, 4 and
             // 8.
             EXPECT_EQ(Settings.DictEntry, 0);
             EXPECT_EQ(Settings.DictYomi, 0);
             EXPECT_EQ(Settings.DictTran, 0);
             EXPECT_EQ(Settings.NonJoyo, 0);
             EXPECT_EQ(Settings.Background, 2);
             EXPECT_EQ(Settings.CharSet, 3);
             // Keys missing from an existing file.
             EXPECT_EQ(Settings.LookCharSet, 1);
             EXPECT_EQ(Settings.FileType, 1);
             EXPECT_EQ(Settings.DictDisplayOrder, 1);
             EXPECT_EQ(Settings.Joyo, 1);
             EXPECT_EQ(Settings.Time, 0);
         },
         "DictEntry=0\n"},
        {"charset_lower_case", "[GeneralSetup]\nCharSet=katakana\n", [] { EXPECT_EQ(Settings.CharSet, 1); },
         "CharSet=Hiragana\n"},
        {"charset_unknown", "[GeneralSetup]\nCharSet=English\nLookCharSet=Katakana\n",
         [] {
             // An unknown name falls back to 1 (Hiragana), the same index as for an empty name or
             // one in the wrong case.
             EXPECT_EQ(Settings.CharSet, 1);
             EXPECT_EQ(Settings.LookCharSet, 2);
         },
         "CharSet=Hiragana\n"},
        {"charset_empty", "[GeneralSetup]\nCharSet=\n", [] { EXPECT_EQ(Settings.CharSet, 1); },
         "CharSet=Hiragana\n"},
        {"skill_7", "[IndexSetup]\nSkillLevel=7\n", [] { EXPECT_EQ(Settings.SkillLevel, 0); },
         "SkillLevel=0\n"},
        {"skill_255", "[IndexSetup]\nSkillLevel=255\n", [] { EXPECT_EQ(Settings.SkillLevel, -1); },
         "SkillLevel=-1\n"},
        {"skill_256", "[IndexSetup]\nSkillLevel=256\n", [] { EXPECT_EQ(Settings.SkillLevel, 0); },
         "SkillLevel=0\n"},
        {"skill_3", "[IndexSetup]\nSkillLevel=3\n", [] { EXPECT_EQ(Settings.SkillLevel, 3); },
         "SkillLevel=3\n"},
        {"skill_4", "[IndexSetup]\nSkillLevel=4\n", [] { EXPECT_EQ(Settings.SkillLevel, 0); },
         "SkillLevel=0\n"},
        {"fontpath_150", "[GeneralSetup]\nFontPath=" + Long(150) + "\n",
         [] {
             // 150 characters are cut to 119, both in the setting and in the FontFolder copy taken
             // at reading.
             EXPECT_EQ(std::string(Settings.FontPath), Long(119));
             EXPECT_EQ(std::string(FontFolder), Long(119));
         },
         nullptr},
        {"fontpath_empty", "[GeneralSetup]\nFontPath=\nDictPath=/data\n",
         [] {
             EXPECT_STREQ(FontFolder, "");
             EXPECT_STREQ(Settings.DictPath, "/data");
         },
         "DictPath=/data\n"},
        {"joyo_0", "[IndexSetup]\nJoyo=0\n",
         [] {
             EXPECT_EQ(Settings.Joyo, 0);
             EXPECT_EQ(JoyoFlag, 0);
         },
         "Joyo=0\n"},
        {"joyo_256_truncated", "[IndexSetup]\nJoyo=256\n", [] { EXPECT_EQ(JoyoFlag, 0); }, "Joyo=0\n"},
        // 2 chooses the list of 2010 and survives a write; other values are on.
        {"joyo_2010_list", "[IndexSetup]\nJoyo=2\n", [] { EXPECT_EQ(JoyoFlag, 2); }, "Joyo=2\n"},
        {"joyo_3_is_on", "[IndexSetup]\nJoyo=3\n", [] { EXPECT_EQ(JoyoFlag, 3); }, "Joyo=1\n"},
        {"colour_300_truncated", "[Colors]\nDictYomi=300\nDictTran=4294967340\n",
         [] {
             // 300 is 256 + 44 and 4294967340 is 2^32 + 44, so both leave 44. The palette then
             // uses its low four bits: 44 - 32 = 12.
             EXPECT_EQ(Settings.DictYomi, 44);
             EXPECT_EQ(Settings.DictTran, 44);
             EXPECT_EQ(PaletteColor(Settings.DictYomi), ColorPalette[12]);
         },
         "DictYomi=44\n"},
        {"area_none", "[PopupSetup]\nArea=-1\nTime=15\n",
         [] {
             EXPECT_EQ(Settings.Area, -1);
             EXPECT_EQ(Settings.Time, 15);
         },
         "Area=-1\n"},
        {"time_beyond_16_bits", "[PopupSetup]\nTime=70000\n", [] { EXPECT_EQ(Settings.Time, 70000 - 65536); },
         "Time=4464\n"},
        {"garbage_and_binary", "\x01\xff garbage\n[Colors\n[Colors]\nNonJoyo=5junk\n\x80\x81=\x82\nNonJoyo=9",
         [] { EXPECT_EQ(Settings.NonJoyo, 5); }, "NonJoyo=5\n"},
        {"crlf_no_final_line_end", "[PopupSetup]\r\nTime=3\r\nArea=9", [] { EXPECT_EQ(Settings.Area, 9); },
         "Area=9\n"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the file written by one from being read by the next.
        // The file must be in place before ReadSettings, or the case would run as a first start.
        ScratchFolder folder;
        folder.write(kIni, c.file);
        ProgramStart();
        EXPECT_EQ(ReadSettings(kIni), 1);
        c.check();
        EXPECT_EQ(WriteSettings(kIni), 1);
        if (c.writtenBack) {
            // A plain substring search: it proves the line is present, not which section holds it.
            EXPECT_NE(folder.read(kIni).find(c.writtenBack), std::string::npos) << folder.read(kIni);
        }
    }
}

TEST(Settings, WritingKeepsOtherContentAndOrder) {
    ScratchFolder folder;
    folder.write(kIni, "; my notes\n[PopupSetup]\nTime=5\nBigKanji=1\n\n[Other]\nx=y\n");
    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 1);
    // Area is missing from a section that exists, so it is added after that section's last key and
    // before the blank line. Whole missing sections go to the end of the file, while the comment
    // and the unknown keys stay where they were.
    Settings.Area = 7;
    ASSERT_EQ(WriteSettings(kIni), 1);
    EXPECT_EQ(folder.read(kIni),
              "; my notes\n[PopupSetup]\nTime=5\nBigKanji=1\nArea=7\n\n[Other]\nx=y\n\n"
              "[GeneralSetup]\nFontPath=\nDictPath=\nCharSet=Hiragana\nLookCharSet=Hiragana\n\n"
              "[IndexSetup]\nSkillLevel=0\nJoyo=1\n\n"
              "[Colors]\nNonJoyo=0\nDictEntry=0\nDictYomi=0\nDictTran=0\n");
}

// Makes the Write step fail and lets the other steps pass, whatever the second argument.
bool FailEveryWrite(kernel::WriteStep step, std::size_t) {
    return step == kernel::WriteStep::Write;
}

TEST(Settings, UnwritableFileKeepsSettingsAndOldFile) {
    ScratchFolder folder;
    std::string old = "[PopupSetup]\r\nTime=5\r\n";
    folder.write(kIni, old);
    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 1);
    Settings.Time = 30;
    // The hook stays set until cleared. The check under it is an EXPECT, which does not leave the
    // test on failure, so the reset is still reached.
    kernel::SetWriteFaultHook(FailEveryWrite);
    EXPECT_EQ(WriteSettings(kIni), 0);
    kernel::SetWriteFaultHook(nullptr);
    EXPECT_EQ(folder.read(kIni), old);
    EXPECT_EQ(Settings.Time, 30);
}

TEST(Settings, WindowsDirectoryThatCannotBeMade) {
    ScratchFolder folder;
    folder.write("file", "x");
    // "file" is a regular file, so no directory can be created beneath it. The start must still
    // end with the first-start defaults in memory, such as DictYomi 4.
    setenv("SUNARO_WINDIR", folder.file("file/sub").c_str(), 1);
    ProgramStart();
    EXPECT_EQ(ReadSettings(kIni), 0);
    EXPECT_EQ(Settings.CharSet, 1);
    EXPECT_EQ(Settings.DictYomi, 4);
    EXPECT_EQ(WriteSettings(kIni), 0);
}

// A settings folder whose path is longer than the platform's 128-byte
// directory buffer is still read, never taken for a first start whose
// defaults would replace the user's file.
TEST(Settings, LongWindowsDirectoryKeepsTheUsersFile) {
    ScratchFolder folder;
    // The 150 letters alone exceed 128 bytes, however short the scratch path is.
    std::string deep = folder.path() + "/" + std::string(150, 'd');
    setenv("SUNARO_WINDIR", deep.c_str(), 1);
    ProgramStart();
    ASSERT_EQ(ReadSettings(kIni), 0);  // the first start writes the file
    // 7 differs from the default Area of 0, so finding it after the second start proves that the
    // user's file was read and not replaced.
    ASSERT_TRUE(WritePrivateProfileString("PopupSetup", "Area", "7", kIni));

    ProgramStart();
    EXPECT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.Area, 7);
    setenv("SUNARO_WINDIR", folder.path().c_str(), 1);
}

TEST(Settings, DraftCycle) {
    ScratchFolder folder;
    ProgramStart();
    ReadSettings(kIni);
    std::string file = folder.read(kIni);

    // The draft must begin as a full copy, since CommitSettings carries its fields over to the
    // live settings, including those the dialog left alone.
    SettingsDraft = Settings;  // the configuration dialog opens
    SettingsDraft.Joyo = 0;
    SettingsDraft.DictTran = 14;
    std::strcpy(SettingsDraft.FontPath, "/fonts");
    EXPECT_EQ(Settings.DictTran, 8) << "the draft is not live until committed";

    // Committing updates Settings and JoyoFlag together, but neither FontFolder nor the file.
    CommitSettings();
    EXPECT_EQ(Settings.DictTran, 14);
    EXPECT_STREQ(Settings.FontPath, "/fonts");
    EXPECT_EQ(JoyoFlag, 0);
    EXPECT_STREQ(FontFolder, "") << "the font folder changes only at the next start";
    EXPECT_EQ(folder.read(kIni), file) << "only the configuration dialog's OK writes";
}

// Names match exactly in case and length; a miss, an empty name or null gives 1. The closing loop
// checks that every entry of the name table maps back to its own index.
TEST(Settings, ReadingFormNames) {
    const struct {
        const char* name;
        WORD index;
    } cases[] = {{"Kanji", 0},  {"Hiragana", 1}, {"Katakana", 2}, {"Romaji", 3},
                 {"romaji", 1}, {"Kanji ", 1},   {"", 1},         {nullptr, 1}};
    for (auto& c : cases) EXPECT_EQ(LookupReadingForm(c.name), c.index) << (c.name ? c.name : "(null)");
    for (WORD i = 0; i < kReadingFormCount; ++i) EXPECT_EQ(LookupReadingForm(ReadingFormNames[i]), i);
}

// Only the low four bits select the colour: 16 gives entry 0, and 255 and 0xFFFFFFFF both give
// entry 15.
TEST(Settings, PaletteLookupWrapsToFourBits) {
    EXPECT_EQ(PaletteColor(0), RGB(0, 0, 0));
    EXPECT_EQ(PaletteColor(11), RGB(0x80, 0x00, 0x80));
    EXPECT_EQ(PaletteColor(15), RGB(0x80, 0x80, 0x00));
    EXPECT_EQ(PaletteColor(16), PaletteColor(0));
    EXPECT_EQ(PaletteColor(255), PaletteColor(15));
    EXPECT_EQ(PaletteColor(0xFFFFFFFFu), PaletteColor(15));
}

}  // namespace
