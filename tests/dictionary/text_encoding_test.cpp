// Telling EUC-JP from UTF-8 and Shift_JIS, and the one line the program
// writes at start for a dictionary that is not EUC-JP.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/text_encoding.h"
#include "kana/euc_text.h"

namespace {

// Tests the encoding guess on byte strings in memory, then the warning printed for a file on disk.
// Tables of cases, each walked by one loop, drive the two larger tests, so a new case is one more
// row. For the file tests the fixture gives paths in a folder of the process's own, and hands back
// both the captured stderr text and the encoding returned.
int Guess(const std::string& text) {
    return GuessTextEncoding(text.data(), static_cast<int>(text.size()));
}

TEST(GuessTextEncoding, TellsTheThreeApart) {
    const std::string line = "日本語 [にほんご] /(n) Japanese/コーヒー\n";
    const std::string euc = Euc(line);
    // The two cuts leave half a character at the end: 5 bytes of EUC-JP are two kanji and the
    // first byte of the third, 4 bytes of UTF-8 are one kanji and the lead byte of the next. In
    // the half-width Shift_JIS case B1 B2 alone would pass as an EUC-JP pair; the 82 after the
    // space is what rules that out.
    const struct {
        const char* what;
        std::string text;
        int encoding;
    } cases[] = {
        {"EUC-JP", euc, kEncodingEucJp},
        {"ASCII", "abc /def/\n", kEncodingEucJp},
        {"empty", "", kEncodingEucJp},
        {"EUC-JP cut in a character", euc.substr(0, 5), kEncodingEucJp},
        {"half-width kana and JIS X 0212", "\x8E\xB1\x8F\xB0\xA1", kEncodingEucJp},
        {"UTF-8", line, kEncodingUtf8},
        {"UTF-8 cut in a character", line.substr(0, 4), kEncodingUtf8},
        {"Shift_JIS", "\x93\xfa\x96\x7b [\x82\xc9\x82\xd9\x82\xf1] /Japan/\n", kEncodingShiftJis},
        {"half-width kana in Shift_JIS", "\xB1\xB2 \x82\xa0", kEncodingShiftJis},
        {"none of them", "\x80\xFF\xFF", kEncodingUnknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Guess(c.text), c.encoding) << c.what;
    EXPECT_STREQ(TextEncodingName(kEncodingShiftJis), "Shift_JIS");
    EXPECT_STREQ(TextEncodingName(kEncodingUnknown), "an unknown encoding");
}

class WarnIfDictionaryNotEucJpTest : public testing::Test {
protected:
    std::string Path(const char* name) {
        // The process id keeps test programs running at the same time apart. The folder is not
        // emptied, so files from earlier tests may still be there.
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("sunaro-encoding-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    // What the warning wrote to stderr for the file at `path`.
    std::string Warning(const std::string& path, int* encoding) {
        testing::internal::CaptureStderr();
        *encoding = WarnIfDictionaryNotEucJp(path.c_str());
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(WarnIfDictionaryNotEucJpTest, OneLineForAFileThatIsNotEucJp) {
    const std::string path = Path("sunaro.snr");
    // `warning` is a part that the output must contain, not the whole of it; an empty one means
    // that nothing at all may be printed.
    const struct {
        std::string content;
        int encoding;
        std::string warning;
    } cases[] = {
        {Euc("日本 [にほん] /Japan/\n"), kEncodingEucJp, ""},
        {"日本 [にほん] /Japan/\n", kEncodingUtf8,
         "sunaro: " + path +
             " is UTF-8 text, not EUC-JP: its words will show as garbage (iconv -f UTF-8 -t EUC-JP makes it "
             "readable)\n"},
        {"\x93\xfa\x96\x7b /Japan/\n", kEncodingShiftJis, "Shift_JIS text, not EUC-JP"},
        {"\x80\x80\n", kEncodingUnknown,
         "sunaro: " + path + " is not EUC-JP text: its words will show as garbage\n"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the check opens the file.
        std::ofstream(path, std::ios::binary) << c.content;
        int encoding = -1;
        std::string warning = Warning(path, &encoding);
        EXPECT_EQ(encoding, c.encoding);
        if (c.warning.empty()) {
            EXPECT_EQ(warning, "");
        } else {
            EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;
            // The first line feed must also be the last character, which rules out a second line.
            EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one line";
        }
    }
}

TEST_F(WarnIfDictionaryNotEucJpTest, SaysNothingWhenThereIsNothingToRead) {
    int encoding = -1;
    EXPECT_EQ(Warning(Path("missing.snr"), &encoding), "");
    EXPECT_EQ(encoding, kEncodingEucJp);
    // A named pipe with no writer: looked at without blocking, and passed over.
    const std::string fifo = Path("fifo.snr");
    // mkfifo fails on a name that exists, so a leftover pipe is removed first.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain blocking open for reading would wait here for a writer and hang the test.
    EXPECT_EQ(Warning(fifo, &encoding), "");
    std::remove(fifo.c_str());
    EXPECT_EQ(Warning(std::filesystem::temp_directory_path().string(), &encoding), "") << "a folder";
}

}  // namespace
