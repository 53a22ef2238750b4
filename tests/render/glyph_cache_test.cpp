// The glyph cache on a generated glyph file: the resident hiragana run, the
// round-robin refills, single-pixel records, the unloaded and failing
// paths, and glyph files that end inside a record.
#include "render/glyph_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/file_io.h"
#include "platform/kernel/global_memory.h"
#include "render/glyph_fixture.h"
#include "render/glyph_index.h"
#include "render/glyph_message.h"
#include "settings/settings.h"

namespace {

using render_test::Canvas;

// Any colour other than 0 would do: Canvas takes 0 as the background when it counts ink.
constexpr COLORREF kInk = RGB(0x12, 0x34, 0x56);

// The message hook is a plain function and cannot carry a test object, so what it records is kept
// here and cleared in SetUp.
std::vector<std::pair<std::string, std::string>> messages;

void RecordMessage(LPCSTR text, LPCSTR caption) {
    messages.emplace_back(text, caption);
}

// Every test starts with an empty cache and a freshly generated glyph file, but loading is left to
// the test, because some change or remove the file first. Drawn() is the usual probe: it draws
// through the cache and reads the record number back from the pixels, which shows that the right
// glyph was fetched as well as filed under the right code.
class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlyphCache();
        folder_ = render_test::ScratchFolder();
        path_ = folder_ + "/lujis16.fnt";
        render_test::WriteGlyphFile(path_);
        render_test::UseFontFolder(folder_);
        messages.clear();
        SetGlyphMessageHook(RecordMessage);
    }
    void TearDown() override {
        // Loads and misses open the file, and each must close it again, on the failing paths too.
        EXPECT_EQ(kernel::OpenFileCount(), 0u) << "the glyph file was left open";
        ResetGlyphCache();
        SetGlyphMessageHook(nullptr);
        FontFolder[0] = '\0';
    }

    // Draws the glyph at (0, 0) and returns the record number it shows.
    static unsigned Drawn(short index) {
        Canvas canvas(16, 16);
        DrawGlyph16(canvas.dc(), 0, 0, index, kInk);
        // Row 1 of a generated record holds its number, so 0 means that nothing was drawn or that
        // the record was blank.
        return canvas.RowWord(0, 0, 1);
    }

    std::string folder_;
    std::string path_;
};

TEST_F(GlyphCacheTest, LoadReadsTheHiraganaRunAndDrawingItOpensNoFile) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    for (int i = 0; i < kResidentCount; ++i) EXPECT_EQ(GlyphCache.codes[kResidentFirstSlot + i], 282 + i);
    // Counting opens before and after the draws tells a hit from a miss, which the picture alone
    // would not.
    const auto opens = kernel::FileOpenCount();
    for (WORD jis = 0x2421; jis <= 0x2474; ++jis) {
        const short index = JisToGlyphIndex(jis);
        EXPECT_EQ(Drawn(index), static_cast<unsigned>(index)) << std::hex << jis;
    }
    EXPECT_EQ(kernel::FileOpenCount(), opens);
    // The counter belongs to the on-demand slots; loading and drawing the resident run leave it
    // alone.
    EXPECT_EQ(GlyphCache.fillCounter, 0);
}

// Fill n goes to slot n mod 400: the first to slot 1, the 399th to slot 399, the 400th to slot 0
// and the 401st to slot 1 again. Index 1000 is the first fill, so 1398 is the 399th.
TEST_F(GlyphCacheTest, MissesFillSlotsRoundRobinFromSlotOne) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    EXPECT_EQ(Drawn(1000), 1000u);
    EXPECT_EQ(FindGlyphSlot(1000), 1);
    for (short index = 1001; index <= 1398; ++index) EXPECT_EQ(Drawn(index), static_cast<unsigned>(index));
    EXPECT_EQ(FindGlyphSlot(1398), 399);

    EXPECT_EQ(Drawn(1399), 1399u);  // the 400th fill
    EXPECT_EQ(FindGlyphSlot(1399), 0);
    const auto opens = kernel::FileOpenCount();
    EXPECT_EQ(Drawn(1399), 1399u);
    EXPECT_EQ(kernel::FileOpenCount(), opens) << "a glyph in slot 0 is a hit";

    EXPECT_EQ(Drawn(1400), 1400u);  // the 401st fill replaces the first
    EXPECT_EQ(FindGlyphSlot(1400), 1);
    EXPECT_EQ(FindGlyphSlot(1000), -1);
    // Index 1000 has lost slot 1 to 1400, so it is fetched again as fill 402 and lands in slot 2,
    // replacing 1001.
    EXPECT_EQ(Drawn(1000), 1000u);
    EXPECT_EQ(FindGlyphSlot(1000), 2);
    // One open for 1400 and one for the return of 1000.
    EXPECT_EQ(kernel::FileOpenCount(), opens + 2);
}

// The slot search in its order: resident slots 400 to 599, then 0 to 399.
int ScanInOrder(short index) {
    // The order matters when a code stands in more than one slot, as 0 does in the empty slots
    // after the resident run.
    for (int slot = kResidentFirstSlot; slot < kGlyphSlots; ++slot) {
        if (GlyphCache.codes[slot] == index) return slot;
    }
    for (int slot = 0; slot < kOnDemandSlots; ++slot) {
        if (GlyphCache.codes[slot] == index) return slot;
    }
    return -1;
}

TEST_F(GlyphCacheTest, SlotSearchFindsTheSlotTheScanInOrderFinds) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    // 450 misses: the on-demand slots wrap round and replace their first 50.
    for (short index = 3000; index < 3450; ++index) Drawn(index);
    // The range goes past both ends of the record numbers and takes in the replaced indices 3000
    // to 3049, for which both searches must answer -1.
    for (int index = -3100; index <= 8100; ++index) {
        const short i = static_cast<short>(index);
        ASSERT_EQ(FindGlyphSlot(i), ScanInOrder(i)) << index;
    }
    EXPECT_EQ(FindGlyphSlot(0), kResidentFirstSlot + kResidentCount) << "0 is the first empty slot";
}

TEST_F(GlyphCacheTest, SingleInkBitsLandInTheirColumn) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    // The lowest bit of a byte is its leftmost pixel, and the first byte is the left half of the
    // row. So 01 00 inks column 0, 80 00 column 7, and 00 80 column 15.
    const struct {
        short index;
        int column;
    } cases[] = {{2000, 0}, {2001, 15}, {2002, 7}};
    for (const auto& c : cases) {
        Canvas canvas(40, 40);
        DrawGlyph16(canvas.dc(), 10, 20, c.index, kInk);
        EXPECT_EQ(canvas.InkCount(), 1) << c.index;
        // The glyph's corner is at (10, 20), so the pixel of record 2001, for example, is expected
        // at x = 10 + 15 = 25.
        EXPECT_EQ(canvas.surface().at(10 + c.column, 20), gdi::ToPixel(kInk)) << c.index;
    }
}

TEST_F(GlyphCacheTest, UnloadedCacheDrawsNothingAndSaysNothing) {
    std::filesystem::remove(path_);
    EXPECT_EQ(LoadGlyphFont(), 0);
    // Resident, on-demand and negative indices alike must draw nothing without even trying to open
    // the file.
    for (short index : {1, 282, 1410, 7989, 179, -1770}) {
        const auto opens = kernel::FileOpenCount();
        Canvas canvas(16, 16);
        DrawGlyph16(canvas.dc(), 0, 0, index, kInk);
        EXPECT_EQ(canvas.InkCount(), 0) << index;
        EXPECT_EQ(kernel::FileOpenCount(), opens);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(GlyphCacheTest, IndicesOfNoRecordFetchNothing) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    // A copy of the cache, to show afterwards that no slot was given away. The last record is
    // 7989, so 8000 lies past the end.
    const auto before = GlyphCache;
    const auto opens = kernel::FileOpenCount();
    for (short index : {-1770, -1, 8000, 32767}) EXPECT_EQ(Drawn(index), 0u) << index;
    EXPECT_EQ(kernel::FileOpenCount(), opens);
    EXPECT_EQ(GlyphCache.fillCounter, before.fillCounter);
    EXPECT_TRUE(std::equal(std::begin(before.codes), std::end(before.codes), GlyphCache.codes));
}

// A file gone is told at the first miss, not at every character after it;
// once a miss fetches a glyph again, the next failure is told anew.
TEST_F(GlyphCacheTest, MissWithoutTheFileSaysSoOnceUntilAFetchSucceeds) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    std::filesystem::rename(path_, path_ + ".away");
    // The first miss reports the failure and the second stays silent. Neither advances the fill
    // counter or files its code in a slot, so a later try is again a miss.
    EXPECT_EQ(Drawn(1000), 0u);
    EXPECT_EQ(Drawn(1001), 0u);
    using Message = std::pair<std::string, std::string>;
    EXPECT_EQ(messages, (std::vector<Message>{{"Can not Open Font 16", "Sunaro"}}));
    EXPECT_EQ(GlyphCache.fillCounter, 0);
    EXPECT_EQ(FindGlyphSlot(1000), -1);
    EXPECT_EQ(Drawn(282), 282u) << "the resident run needs no file";

    std::filesystem::rename(path_ + ".away", path_);
    // This fetch succeeds and arms the message again, so the miss on 1002 below adds a second one.
    EXPECT_EQ(Drawn(1000), 1000u);
    std::filesystem::remove(path_);
    EXPECT_EQ(Drawn(1002), 0u);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(GlyphCacheTest, StoreThatCannotBeLockedSaysSoAndLeavesTheCache) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    // GlobalFree answers with a null handle on success, while GlyphCache.store still holds the old
    // value, so the next lock fails.
    ASSERT_EQ(GlobalFree(GlyphCache.store), HGLOBAL());  // the handle goes stale
    EXPECT_EQ(Drawn(1000), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Can not open Kanji Font 16");
    EXPECT_EQ(messages[0].second, "Sunaro");
    EXPECT_EQ(GlyphCache.fillCounter, 0);
    EXPECT_EQ(FindGlyphSlot(1000), -1);
    // Cleared so that ResetGlyphCache in TearDown does not meet the stale handle.
    GlyphCache.store = HGLOBAL();
}

// A file that ends inside a record leaves the rest of the slot blank, not
// the bytes of the glyph the slot held before.
TEST_F(GlyphCacheTest, RecordCutShortByTheFileEndIsBlankPastIt) {
    ASSERT_EQ(LoadGlyphFont(), 1);
    ASSERT_EQ(Drawn(1000), 1000u);  // slot 1: row 1 is 0x03E8
    // A record is 32 bytes, so the file holds records 0 to 1499 whole and three bytes of 1500: row
    // 0 and the low byte of row 1. 1500 is 0x05DC, which leaves 0xDC. Had the old glyph's high
    // byte 0x03 stayed in the slot, the row would read 0x03DC.
    render_test::WriteGlyphFile(path_, 32L * 1500 + 3);
    GlyphCache.fillCounter = 0;  // the next miss refills slot 1
    Canvas canvas(16, 16);
    DrawGlyph16(canvas.dc(), 0, 0, 1500, kInk);
    EXPECT_EQ(FindGlyphSlot(1500), 1);
    EXPECT_EQ(canvas.RowWord(0, 0, 1), 1500u & 0xFF);
    EXPECT_EQ(canvas.InkCount(), std::popcount(1500u & 0xFF));
    // Sends this miss to slot 1 too, where old ink is waiting to show if the slot is not blanked.
    GlyphCache.fillCounter = 0;
    EXPECT_EQ(Drawn(7000), 0u) << "a record past the end is blank";
}

TEST_F(GlyphCacheTest, ResidentRunCutShortByTheFileEndIsBlankPastIt) {
    // Records up to 284 are whole and 285, which is 0x011D, keeps only its low byte 0x1D. The load
    // still succeeds.
    render_test::WriteGlyphFile(path_, 32L * 285 + 3);
    ASSERT_EQ(LoadGlyphFont(), 1);
    const auto opens = kernel::FileOpenCount();
    for (short index = 282; index <= 284; ++index) EXPECT_EQ(Drawn(index), static_cast<unsigned>(index));
    EXPECT_EQ(Drawn(285), 285u & 0xFF);
    for (short index = 286; index <= 365; ++index) {
        Canvas canvas(16, 16);
        DrawGlyph16(canvas.dc(), 0, 0, index, kInk);
        EXPECT_EQ(canvas.InkCount(), 0) << index;
    }
    // The blank glyphs count as resident, so drawing them does not go back to the file.
    EXPECT_EQ(kernel::FileOpenCount(), opens);
}

TEST_F(GlyphCacheTest, EmptyFontFolderMeansTheCurrentDirectory) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    FontFolder[0] = '\0';
    EXPECT_EQ(LoadGlyphFont(), 1);
    EXPECT_EQ(Drawn(1000), 1000u);
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(previous);
}

}  // namespace
