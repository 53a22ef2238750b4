// The glyph-file builder: the assigned JIS X 0208 positions, the bit order
// of a record, and the default glyph file the build makes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "euc_convert/euc_convert.h"
#include "mkfont/glyph_record.h"
#include "mkfont/jis_positions.h"

namespace {

// Whether glibc's EUC-JP knows the two-byte code: an independent list of
// the assigned positions.
bool IconvKnows(std::uint16_t jis) {
    return euc::UnicodeOfJis(jis).has_value();
}

TEST(MkfontPositions, AssignedPositionsAreThe6879OfTheStandard) {
    int assigned = 0;
    for (int record = 0; record < mkfont::kRecordCount; ++record) {
        const std::uint16_t jis = mkfont::JisOfRecord(record);
        assigned += mkfont::IsAssignedJis(jis);
        EXPECT_EQ(mkfont::IsAssignedJis(jis), IconvKnows(jis)) << std::hex << jis;
    }
    EXPECT_EQ(assigned, mkfont::kAssignedCount);
    EXPECT_EQ(mkfont::JisOfRecord(0), 0x2121);
    EXPECT_EQ(mkfont::JisOfRecord(7989), 0x757E);
}

TEST(MkfontRecord, LeftmostPixelIsBitZeroAndTheCellClips) {
    // Rows of a 9-pixel-wide bitmap, leftmost pixel in bit 7: row 0 has its
    // first pixel, row 1 its ninth.
    const std::uint8_t rows[] = {0x80, 0x00, 0x00, 0x80};
    mkfont::GlyphRecord record{};
    mkfont::PlaceMonoBitmap({rows, 9, 2, 2}, 0, 0, record);
    EXPECT_EQ(record[0], 0x01);
    EXPECT_EQ(record[3], 0x01);  // row 1, column 8: byte 3, lowest bit
    EXPECT_TRUE(mkfont::RecordPixel(record, 8, 1));

    mkfont::GlyphRecord shifted{};
    mkfont::PlaceMonoBitmap({rows, 9, 2, 2}, 7, 15, shifted);  // row 1 falls below the cell
    EXPECT_EQ(shifted[30], 0x80);                              // column 7 of row 15, alone
    EXPECT_EQ(shifted[31], 0x00);
    mkfont::PlaceMonoBitmap({rows, 9, 2, 2}, 8, 0, shifted);  // column 16 is cut off
    EXPECT_TRUE(mkfont::RecordPixel(shifted, 8, 0));
    EXPECT_FALSE(mkfont::RecordPixel(shifted, 15, 1));

    // A bottom-up bitmap (negative pitch) keeps its top row on top.
    mkfont::GlyphRecord flipped{};
    mkfont::PlaceMonoBitmap({rows, 9, 2, -2}, 0, 0, flipped);
    EXPECT_TRUE(mkfont::RecordPixel(flipped, 8, 0));
    EXPECT_TRUE(mkfont::RecordPixel(flipped, 0, 1));
}

TEST(MkfontDefaultFile, HoldsEveryRecordAndOnlyAssignedOnesHaveInk) {
    std::ifstream in(SUNARO_BUILD_DATA "/lujis16.fnt", std::ios::binary);
    ASSERT_TRUE(in) << "the build makes the default glyph file";
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(file.size(), 255680u);
    int inked = 0;
    for (int record = 0; record < mkfont::kRecordCount; ++record) {
        bool ink = false;
        for (int i = 0; i < 32; ++i) ink |= file[32 * record + i] != 0;
        if (!mkfont::IsAssignedJis(mkfont::JisOfRecord(record))) {
            EXPECT_FALSE(ink) << "unassigned record " << record;
        }
        inked += ink;
    }
    // Every assigned character but the ideographic space has ink.
    EXPECT_EQ(inked, mkfont::kAssignedCount - 1);
}

// The command refuses a font that covers too little of JIS X 0208 (Shinonome's
// Latin font has 11 of its characters) and writes nothing, unless told
// --allow-partial.
TEST(MkfontCommand, RefusesAPartialFontUnlessAllowed) {
    const std::string output = std::string(SUNARO_BUILD_DATA) + "/partial_test.fnt";
    const std::string command = std::string("'" SUNARO_MKFONT "' --output '") + output +
                                "' /usr/share/fonts/X11/misc/shnm8x16a.pcf.gz";
    std::remove(output.c_str());
    auto run = [](const std::string& line, std::string* said) {
        FILE* pipe = popen((line + " 2>&1").c_str(), "r");
        if (!pipe) return -1;
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) said->append(buffer, n);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string said;
    EXPECT_EQ(run(command, &said), 1);
    EXPECT_NE(said.find("only 11 of the 6879"), std::string::npos) << said;
    EXPECT_NE(said.find("--allow-partial"), std::string::npos) << said;
    EXPECT_FALSE(std::ifstream(output).good()) << "a refused font wrote a glyph file";

    said.clear();
    EXPECT_EQ(run(command + " --allow-partial", &said), 0) << said;
    EXPECT_TRUE(std::ifstream(output).good());
    std::remove(output.c_str());
}

}  // namespace
