// The Jouyou table against the published lists, and the colour test of the
// renderer on the edges of the kanji rows.
#include "render/joyo_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "euc_convert/euc_convert.h"
#include "render/euc_jp.h"

namespace {

using render_test::ReadKanjiList;

// A string of 70 bytes has room for 35 two-byte EUC codes. The order check runs across string
// boundaries because the previous code is kept outside both loops.
TEST(JoyoTable, HoldsTheListInAscendingOrderWithPaddedLastString) {
    unsigned previous = 0;
    int kanji = 0;
    for (int s = 0; s < kJoyoStringCount; ++s) {
        // This stops the test rather than going on, because the walk below steps a fixed number of
        // places and would read past the end of a shorter string.
        ASSERT_EQ(std::strlen(JoyoTable[s]), 70u) << "string " << s;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(JoyoTable[s]);
        for (int i = 0; i < kJoyoPlacesPerString; ++i, p += 2) {
            // A pad is a pair of spaces. It is skipped before the order check, so it neither
            // counts as a kanji nor lowers the previous code.
            if (p[0] == ' ') {
                EXPECT_EQ(s, kJoyoStringCount - 1);
                EXPECT_EQ(p[1], ' ');
                continue;
            }
            const unsigned code = (p[0] << 8) | p[1];
            // Strictly greater, so a kanji listed twice fails as well as one out of order.
            EXPECT_GT(code, previous);
            previous = code;
            ++kanji;
        }
    }
    EXPECT_EQ(kanji, 1945);
    // 0xCFD3 is JIS 0x4F53 with the high bit of both bytes set.
    EXPECT_EQ(previous, 0xCFD3u);
}

TEST(JoyoTable, EveryKanjiOf1981IsInAndNoneAddedIn2010) {
    const auto joyo = ReadKanjiList(SUNARO_SHARED_DATA "/joyo-1981.txt");
    ASSERT_EQ(joyo.size(), 1945u);
    for (const std::string& k : joyo) {
        const auto code = euc::Utf8ToEucJp(k);
        // Both bytes are read below, so a kanji without a two-byte code has to end the test here.
        ASSERT_TRUE(code && code->size() == 2) << k;
        const unsigned char* b = reinterpret_cast<const unsigned char*>(code->data());
        EXPECT_EQ(IsJoyoKanji(b[0], b[1]), 1) << k;
        // The colour test is given a JIS row and cell, so the high bits come off: EUC 0xB0A1
        // becomes 0x30, 0x21.
        EXPECT_EQ(IsJoyoOrNonKanji(b[0] & 0x7F, b[1] & 0x7F), 1) << k;
    }
    const auto added = ReadKanjiList(SUNARO_SHARED_DATA "/joyo-2010-added.txt");
    ASSERT_EQ(added.size(), 196u);
    int withCode = 0;
    for (const std::string& k : added) {
        const auto code = euc::Utf8ToEucJp(k);
        if (!code || code->size() != 2) continue;  // four of them are outside JIS X 0208
        ++withCode;
        const unsigned char* b = reinterpret_cast<const unsigned char*>(code->data());
        EXPECT_EQ(IsJoyoKanji(b[0], b[1]), 0) << k;
        EXPECT_EQ(IsJoyoOrNonKanji(b[0] & 0x7F, b[1] & 0x7F), 0) << k;
    }
    EXPECT_EQ(withCode, 192);
}

// Every position of the kanji rows with the 2010 test's answer, as codes.
std::set<unsigned> Joyo2010Codes() {
    std::set<unsigned> codes;
    // The bounds are the first and last kanji rows and the 94 cells of a row. Hits are stored with
    // the high bits set, 0x30, 0x21 as 0xB0A1, to compare directly with the codes read from the
    // lists.
    for (unsigned row = 0x30; row <= 0x74; ++row)
        for (unsigned cell = 0x21; cell <= 0x7E; ++cell)
            if (IsJoyo2010Kanji(row, cell)) codes.insert(((row | 0x80) << 8) | (cell | 0x80));
    return codes;
}

// The two-byte EUC code as one number, or 0 when the kanji has none. No real code is 0, so callers
// can test for it.
unsigned Code(const std::string& kanji) {
    const auto euc = euc::Utf8ToEucJp(kanji);
    if (!euc || euc->size() != 2) return 0;
    // The casts keep a byte above 0x7F from being sign-extended where char is signed, which would
    // spoil the combined value.
    return (static_cast<unsigned char>((*euc)[0]) << 8) | static_cast<unsigned char>((*euc)[1]);
}

TEST(JoyoTable, ListOf2010IsThatOf1981RevisedWhereJisX0208HasTheKanji) {
    std::set<unsigned> expected;
    for (const std::string& k : ReadKanjiList(SUNARO_SHARED_DATA "/joyo-1981.txt")) expected.insert(Code(k));
    // Erasing must remove exactly one element, which also proves that the kanji was in the 1981
    // list.
    for (const char* removed : {"勺", "錘", "銑", "脹", "匁"})
        EXPECT_EQ(expected.erase(Code(removed)), 1u) << removed;
    for (const std::string& k : ReadKanjiList(SUNARO_SHARED_DATA "/joyo-2010-added.txt"))
        if (Code(k) != 0) expected.insert(Code(k));
    // 1945 less the 5 removed plus the 192 added that have a two-byte code.
    EXPECT_EQ(expected.size(), 2132u);
    EXPECT_EQ(Joyo2010Codes(), expected);
}

// Debian's kanjidic gives every kanji of JIS X 0208 its school grade: G1 to
// G6 for the kanji taught in primary school, G8 for the rest of the Jouyou
// list of 2010. Its grades and the table agree.
TEST(JoyoTable, ListOf2010AgreesWithKanjidicGrades) {
    std::ifstream file("/usr/share/edict/kanjidic", std::ios::binary);
    if (!file) GTEST_SKIP() << "/usr/share/edict/kanjidic is missing; scripts/setup --test installs kanjidic";
    std::set<unsigned> graded;
    for (std::string line; std::getline(file, line);) {
        // The length test comes first: it guards the two code bytes and the substr below.
        if (line.size() < 2 || line[0] == '#') continue;
        std::istringstream fields(line.substr(2));
        for (std::string field; fields >> field;) {
            // Only a two-character field with a digit from 1 to 8 counts. G9 fails the range and
            // G10 the length, so those grades stay out of the set.
            if (field.size() == 2 && field[0] == 'G' && field[1] >= '1' && field[1] <= '8') {
                // The line opens with the kanji in EUC, so its first two bytes already have the
                // form that Joyo2010Codes returns.
                graded.insert((static_cast<unsigned char>(line[0]) << 8) |
                              static_cast<unsigned char>(line[1]));
            }
        }
    }
    EXPECT_EQ(graded.size(), 2132u);
    EXPECT_EQ(Joyo2010Codes(), graded);
}

TEST(IsJoyoOrNonKanjiInList, TheListJoyoNames) {
    const struct {
        const char* kanji;
        int in1981;
        int in2010;
    } cases[] = {
        {"亜", 1, 1}, {"誰", 0, 1}, {"頃", 0, 1}, {"韓", 0, 1}, {"鍵", 0, 1}, {"丼", 0, 1},
        {"勺", 1, 0}, {"匁", 1, 0}, {"唖", 0, 0}, {"熙", 0, 0}, {"あ", 1, 1},
    };
    for (const auto& c : cases) {
        const unsigned code = Code(c.kanji);
        // 亜 is 0xB0A1, giving row 0x30 and cell 0x21.
        const unsigned row = (code >> 8) & 0x7F, cell = code & 0x7F;
        EXPECT_EQ(IsJoyoOrNonKanjiInList(row, cell, kJoyoList1981), c.in1981) << c.kanji;
        EXPECT_EQ(IsJoyoOrNonKanjiInList(row, cell, kJoyoList2010), c.in2010) << c.kanji;
        // Any value but 2 is the list of 1981; only the low 8 bits count.
        EXPECT_EQ(IsJoyoOrNonKanjiInList(row, cell, 3), c.in1981) << c.kanji;
        EXPECT_EQ(IsJoyoOrNonKanjiInList(row, cell, 0x102), c.in2010) << c.kanji;
        // Without a list argument the answer is that of 1981.
        EXPECT_EQ(IsJoyoOrNonKanji(row, cell), c.in1981) << c.kanji;
    }
}

TEST(JoyoTable, IsJoyoKanjiTakesEucOrJisBytesAndNeverMatchesThePads) {
    EXPECT_EQ(IsJoyoKanji(0xB0, 0xA1), 1);
    EXPECT_EQ(IsJoyoKanji(0x30, 0x21), 1);
    EXPECT_EQ(IsJoyoKanji(0x130, 0x121), 1);  // only the low 8 bits count
    EXPECT_EQ(IsJoyoKanji(0x20, 0x20), 0);
    EXPECT_EQ(IsJoyoKanji(0xA0, 0xA0), 0);
}

// The table scanned place by place, as the lookup's answer must be.
int ScanJoyoTable(unsigned first, unsigned second) {
    // Setting the high bit makes JIS and EUC bytes equal, and the cast drops anything above 8
    // bits: 0x130 becomes 0xB0. A pad in the table stays 0x20, so it can never equal a byte
    // prepared this way.
    const unsigned char lead = static_cast<unsigned char>(first | 0x80);
    const unsigned char trail = static_cast<unsigned char>(second | 0x80);
    for (const char* text : JoyoTable) {
        const unsigned char* place = reinterpret_cast<const unsigned char*>(text);
        for (int i = 0; i < kJoyoPlacesPerString; ++i, place += 2) {
            if (place[0] == lead && place[1] == trail) return 1;
        }
    }
    return 0;
}

TEST(JoyoTable, IsJoyoKanjiAnswersAsAScanOfTheTableForEveryPairOfBytes) {
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            // An assertion, so that a broken lookup reports its first wrong pair and not up to
            // 65536 of them.
            ASSERT_EQ(IsJoyoKanji(first, second), ScanJoyoTable(first, second)) << first << "," << second;
        }
    }
}

struct ColourCase {
    unsigned row;
    unsigned cell;
    // 1 where the character keeps the ordinary glyph colour, 0 where it takes the non-Jouyou one.
    int ordinary;
    const char* what;
};

TEST(IsJoyoOrNonKanji, TellsNonJoyoKanjiApart) {
    // The cases sit on both sides of each edge. Rows 0x2F and 0x75 are ordinary whatever the table
    // holds, while inside the kanji rows a position missing from the table gives 0.
    const ColourCase cases[] = {
        {0x30, 0x21, 1, "first Jouyou kanji"},
        {0x30, 0x22, 0, "first non-Jouyou kanji"},
        {0x4F, 0x53, 1, "last Jouyou kanji"},
        {0x4F, 0x54, 0, "after the last level-1 kanji"},
        {0x50, 0x21, 0, "first level-2 kanji"},
        {0x74, 0x26, 0, "last row of kanji"},
        {0x24, 0x22, 1, "hiragana"},
        {0x2F, 0x7E, 1, "row below the kanji"},
        {0x75, 0x21, 1, "row above the kanji"},
        {0x130, 0x21, 1, "row taken by its low 8 bits: 0x30, a Jouyou kanji"},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(IsJoyoOrNonKanji(c.row, c.cell), c.ordinary) << c.what;
    }
}

}  // namespace
