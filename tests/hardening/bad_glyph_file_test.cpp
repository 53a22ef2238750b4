// Glyph files that are not what the glyph builder makes: empty, cut short,
// far too long, or a folder. Loading and drawing must stay inside the
// store and the surface and say nothing, drawing blank where the file has
// no record; only a file that cannot be opened at all leaves the cache
// unloaded.
#include <filesystem>
#include <fstream>
#include <string>

#include "gtest/gtest.h"
#include "render/glyph_cache.h"
#include "render/glyph_fixture.h"
#include "render/glyph_message.h"

namespace {

int messages = 0;
void CountMessage(LPCSTR, LPCSTR) {
    ++messages;
}

// The row-1 word of the glyph drawn for `index`, which in the generated
// file is the record's own number; 0 for a blank glyph.
unsigned DrawnRecord(short index) {
    render_test::Canvas canvas(16, 16);
    DrawGlyph16(canvas.dc(), 0, 0, index, RGB(0, 0, 0x80));
    return canvas.RowWord(0, 0, 1);
}

TEST(BadGlyphFile, LoadsAndDrawsBlankWhereTheFileHasNoRecord) {
    std::string folder = render_test::ScratchFolder() + "/bad-glyphs";
    std::filesystem::create_directories(folder);
    render_test::UseFontFolder(folder);
    std::string path = folder + "/lujis16.fnt";
    SetGlyphMessageHook(CountMessage);

    struct Drawn {
        short index;
        unsigned record;  // what DrawnRecord gives
    };
    struct Case {
        const char* name;
        long bytes;      // of the generated file; -1 for a folder
        long extra;      // garbage bytes after it
        int loaded;      // what LoadGlyphFont gives
        Drawn draws[4];  // a resident hiragana, two misses, one past 8,000
    } cases[] = {
        {"empty", 0, 0, 1, {{282, 0}, {5, 0}, {7000, 0}, {8000, 0}}},
        {"truncated to 1,000 bytes", 1000, 0, 1, {{282, 0}, {5, 5}, {31, 31}, {32, 0}}},
        {"a folder", -1, 0, 0, {{282, 0}, {5, 0}, {-1, 0}, {8000, 0}}},
        {"oversized",
         32L * render_test::kFileRecords,
         1 << 20,
         1,
         {{282, 282}, {7989, 7989}, {7000, 7000}, {8000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        if (c.bytes < 0) {
            std::filesystem::create_directory(path);
        } else {
            render_test::WriteGlyphFile(path, c.bytes);
            std::ofstream(path, std::ios::binary | std::ios::app)
                << std::string(static_cast<size_t>(c.extra), '\xFF');
        }
        ResetGlyphCache();
        messages = 0;
        EXPECT_EQ(LoadGlyphFont(), c.loaded);
        for (const Drawn& d : c.draws) EXPECT_EQ(DrawnRecord(d.index), d.record) << "index " << d.index;
        EXPECT_EQ(messages, 0);
    }
    // The oversized file came last: its garbage records are drawn as they
    // stand, clipped to the surface.
    render_test::Canvas canvas(8, 8);
    DrawGlyph16(canvas.dc(), -4, -4, 7995, RGB(0, 0, 0x80));
    EXPECT_EQ(canvas.InkCount(), 64);

    SetGlyphMessageHook(nullptr);
    ResetGlyphCache();
}

}  // namespace
