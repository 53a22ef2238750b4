// The right button held on the icon, through WinMain: the popup's size, place
// and pixels while it is held, everything it made gone after the release,
// the reading forms, and the entries that get a reading made or none at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/program_run.h"
#include "app/screen_ink.h"
#include "dictionary/entry_record.h"
#include "kana/euc_text.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "program_globals/program_globals.h"
#include "settings/settings.h"
#include "support/golden.h"

namespace {

using app_test::LiveCounts;
using app_test::ProgramRun;

// What one press on the icon showed.
struct Look {
    bool opened = false;
    RECT rect{};
    gdi::Surface client;
    gdi::Surface window;
    gdi::Surface screen;
    EntryRecord entry{};
};

// Presses the right button on the icon at 500 ms, looks at 600 and releases
// at 700.
Look PressAndLook(ProgramRun& run) {
    Look look;
    run.At(500, [&] { run.PressIcon(); });
    run.At(600, [&] {
        HWND popup = ProgramRun::OpenPopupWindow();
        look.opened = bool(popup);
        look.entry = currentEntry;
        if (!popup) return;
        look.rect = ProgramRun::WindowRectOf(popup);
        look.screen = run.Shot();
        look.client = app_test::ClientPixels(look.screen, popup);
        look.window = app_test::WindowPixels(look.screen, popup);
    });
    run.At(700, [&] { run.ReleaseIcon(); });
    EXPECT_EQ(run.Run(800), 0);
    return look;
}

// The popup's width for an entry whose glosses are wider than its headword
// and reading: 48 + the widest gloss in the system font + 20.
int WidthForGlosses(std::initializer_list<const char*> glosses) {
    HDC dc = CreateCompatibleDC(HDC{});
    int widest = 0;
    for (const char* g : glosses)
        widest = std::max(widest,
                          static_cast<int>(LOWORD(GetTextExtent(dc, g, static_cast<int>(std::strlen(g))))));
    DeleteDC(dc);
    return 48 + widest + 20;
}

// A band of the client area: rows top to bottom, from x = 16 to the inner
// area's right edge.
RECT Band(const Look& look, int top, int bottom) {
    return RECT{16, top, look.client.width() - 16, bottom};
}

TEST(PopupPress, ShowsTheEntryWhileTheButtonIsHeldAndLeavesNothingBehind) {
    ProgramRun run;
    run.UseSampleLine(3);  // 先生 [せんせい] /(n) teacher/master/doctor/
    LiveCounts before, held, after;
    HWND popup{};
    RECT rect{};
    HBITMAP patterns[2]{};
    gdi::Surface screen, client, afterScreen;
    run.At(400, [&] { before = LiveCounts::Now(); });
    run.At(500, [&] { run.PressIcon(); });
    run.At(600, [&] {
        popup = ProgramRun::OpenPopupWindow();
        ASSERT_TRUE(popup);
        held = LiveCounts::Now();
        rect = ProgramRun::WindowRectOf(popup);
        patterns[0] = backBitmap;
        patterns[1] = innerBitmap;
        screen = run.Shot();
        client = app_test::ClientPixels(screen, popup);
    });
    run.At(700, [&] { run.ReleaseIcon(); });
    run.At(800, [&] {
        after = LiveCounts::Now();
        afterScreen = run.Shot();
    });
    EXPECT_EQ(run.Run(900), 0);
    ASSERT_TRUE(popup);

    EXPECT_GOLDEN(screen, "app_popup_held");
    // The default area, 0, is the top right corner; 48 + "(n) teacher" and 20
    // wide, 112 + 3 glosses of 20 high.
    EXPECT_EQ(rect.left, 640 - WidthForGlosses({"(n) teacher", "master", "doctor"}));
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 172);
    const gdi::Pixel headword = 0x000000;
    const gdi::Pixel reading = gdi::ToPixel(PaletteColor(4));
    const gdi::Pixel glosses = gdi::ToPixel(PaletteColor(8));
    const RECT all{0, 0, client.width(), client.height()};
    // Headword at (24, 27), reading at (24, 47), gloss i at (24, 75 + 20 i):
    // each 16 rows high, ink starting at or after its column.
    RECT h = app_test::InkBox(client, all, headword);
    EXPECT_GE(h.left, 24);
    EXPECT_GE(h.top, 27);
    EXPECT_LE(h.bottom, 27 + 16);
    EXPECT_EQ(h.right, 24 + 32);  // two glyphs of 16
    RECT y = app_test::InkBox(client, all, reading);
    EXPECT_GE(y.left, 24);
    EXPECT_GE(y.top, 47);
    EXPECT_LE(y.bottom, 47 + 16);
    RECT g = app_test::InkBox(client, all, glosses);
    EXPECT_GE(g.left, 24);
    EXPECT_GE(g.top, 75);
    EXPECT_LE(g.bottom, 75 + 40 + 16);
    for (int i = 0; i < 3; ++i) {
        RECT line =
            app_test::InkBox(client, RECT{16, 75 + 20 * i, client.width() - 16, 75 + 20 * i + 16}, glosses);
        EXPECT_NE(line.right, 0) << "gloss " << i + 1 << " is not at y = " << 75 + 20 * i;
    }

    // The release took the popup and everything it made.
    EXPECT_EQ(after, before);
    EXPECT_EQ(held.windows, before.windows + 1);
    EXPECT_EQ(held.gdiObjects, before.gdiObjects + 2) << "the two pattern bitmaps";
    BITMAP info;
    for (HBITMAP b : patterns)
        EXPECT_EQ(GetObject(b, sizeof info, &info), 0) << "a pattern bitmap outlived the popup";
    EXPECT_EQ(popupOpen, 0);
    EXPECT_EQ(rightButtonHeld, 0);
    EXPECT_EQ(afterScreen.at(640 - 20, 20), 0x008080u) << "the popup's pixels stayed on the screen";
}

struct PlacementCase {
    const char* what;
    std::string line;  // UTF-8
    int area;
    display::Size screen;
    RECT expected;  // left, top, right, bottom
    // What panels leave free of the screen; none: all of it.
    std::optional<display::Rect> workArea = std::nullopt;
};

TEST(PopupPress, SizeAndPlace) {
    const std::string teacher = "先生 [せんせい] /(n) teacher/master/doctor/\n";                 // w x 172
    const std::string wide = std::string(Repeat("日", 59)) + " [にち] /(n) a long headword/\n";  // 992 x 132
    const int w = WidthForGlosses({"(n) teacher", "master", "doctor"});
    const int ten = WidthForGlosses({"(v5r) to take", "to pick up", "to get", "to hold", "to steal",
                                     "to remove", "to have (a meal)", "to record", "to catch", "to occupy"});
    const int centred = (640 - w) / 2;
    const PlacementCase cases[] = {
        {"4 kanji, 6 kana, no glosses",
         "日本語学 [にほんごがく]\n",
         5,
         {640, 480},
         {248, 184, 248 + 144, 184 + 112}},
        {"three glosses, area 1", teacher, 1, {640, 480}, {0, 0, w, 172}},
        {"area 2", teacher, 2, {640, 480}, {centred, 0, centred + w, 172}},
        {"area 3", teacher, 3, {640, 480}, {640 - w, 0, 640, 172}},
        {"area 4", teacher, 4, {640, 480}, {0, 154, w, 154 + 172}},
        {"area 5, centred", teacher, 5, {640, 480}, {centred, 154, centred + w, 154 + 172}},
        {"area 6", teacher, 6, {640, 480}, {640 - w, 154, 640, 154 + 172}},
        {"area 7", teacher, 7, {640, 480}, {0, 308, w, 480}},
        {"area 8", teacher, 8, {640, 480}, {centred, 308, centred + w, 480}},
        {"area 9", teacher, 9, {640, 480}, {640 - w, 308, 640, 480}},
        {"area 0: top right", teacher, 0, {640, 480}, {640 - w, 0, 640, 172}},
        {"area 10: left, centred", teacher, 10, {640, 480}, {0, 154, w, 154 + 172}},
        {"area -1: centred, top", teacher, -1, {640, 480}, {centred, 0, centred + w, 172}},
        {"centred on an odd screen",
         teacher,
         5,
         {641, 481},
         {(641 - w) / 2, 154, (641 - w) / 2 + w, 154 + 172}},
        {"ten glosses, area 9",
         "取る [とる] /(v5r) to take/to pick up/to get/to hold/to steal/to remove/to have (a meal)/to "
         "record/to catch/to occupy/\n",
         9,
         {640, 480},
         {640 - ten, 480 - 312, 640, 480}},
        {"wider than the screen, area 3", wide, 3, {640, 480}, {640 - 992, 0, 640, 132}},
        // Signed division cuts toward zero: (641 - 992) / 2 is -175.
        {"wider than the screen, centred", wide, 2, {641, 480}, {-175, 0, -175 + 992, 132}},
        // A panel's part of the screen is never covered: the areas are
        // measured from the work area's edges.
        {"top panel, area 0",
         teacher,
         0,
         {640, 480},
         {640 - w, 27, 640, 27 + 172},
         display::Rect{{0, 27, 640, 480}}},
        {"bottom panel, area 9",
         teacher,
         9,
         {640, 480},
         {640 - w, 450 - 172, 640, 450},
         display::Rect{{0, 0, 640, 450}}},
        {"left and top panels, area 5",
         teacher,
         5,
         {640, 480},
         {40 + (600 - w) / 2, 20 + (460 - 172) / 2, 40 + (600 - w) / 2 + w, 20 + (460 - 172) / 2 + 172},
         display::Rect{{40, 20, 640, 480}}},
        {"right panel, area 3",
         teacher,
         3,
         {640, 480},
         {600 - w, 0, 600, 172},
         display::Rect{{0, 0, 600, 480}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run(c.screen);
        run.UseDictionary(Euc(c.line));
        run.SetIni("PopupSetup", "Area", std::to_string(c.area).c_str());
        if (c.workArea) run.Screen().setWorkArea(*c.workArea);
        Look look = PressAndLook(run);
        ASSERT_TRUE(look.opened);
        EXPECT_EQ(look.rect.left, c.expected.left);
        EXPECT_EQ(look.rect.top, c.expected.top);
        EXPECT_EQ(look.rect.right, c.expected.right);
        EXPECT_EQ(look.rect.bottom, c.expected.bottom);
    }
}

TEST(PopupPress, ReadingForms) {
    // こんにちは [こんにちwは]: the particle mark w is a single byte, drawn in
    // black in the kana forms.
    const gdi::Pixel black = 0x000000;
    const gdi::Pixel readingColour = gdi::ToPixel(PaletteColor(4));
    Look looks[5];
    for (int form = 0; form <= 4; ++form) {
        SCOPED_TRACE(form);
        ProgramRun run;
        run.UseSampleLine(36);
        if (form < 4) run.SetIni("GeneralSetup", "CharSet", ReadingFormNames[form]);
        // No stored name gives 4: only the live settings can hold it.
        if (form == 4) run.At(100, [] { Settings.CharSet = 4; });
        looks[form] = PressAndLook(run);
        ASSERT_TRUE(looks[form].opened);
    }
    const Look& kanji = looks[0];
    const RECT reading = Band(kanji, 47, 47 + 16);
    const RECT glossLine = Band(kanji, 75, 75 + 16);
    for (int form = 0; form <= 2; ++form) {
        EXPECT_NE(app_test::InkBox(looks[form].client, reading, black).right, 0) << form << ": no black w";
        EXPECT_NE(app_test::InkBox(looks[form].client, reading, readingColour).right, 0) << form;
    }
    EXPECT_TRUE(support::Compare(looks[0].client, looks[1].client).count == 0) << "Kanji and Hiragana differ";
    EXPECT_FALSE(support::Compare(looks[1].client, looks[2].client).count == 0) << "Katakana shows hiragana";
    EXPECT_GOLDEN(looks[2].window, "app_popup_katakana");
    // Romaji: written as text, all of it in the reading colour.
    EXPECT_EQ(app_test::InkBox(looks[3].client, reading, black).right, 0);
    EXPECT_NE(app_test::InkBox(looks[3].client, reading, readingColour).right, 0);
    EXPECT_GOLDEN(looks[3].window, "app_popup_romaji");
    // Form 4: no reading line, the glosses where they were.
    EXPECT_FALSE(app_test::HasTextInk(looks[4].client, reading));
    EXPECT_EQ(support::Compare(app_test::Crop(looks[1].client, glossLine),
                               app_test::Crop(looks[4].client, glossLine))
                  .count,
              0);
}

// Whether the pixels of colour `a` in area `from` of one surface are exactly
// the pixels of colour `b` in an area of the same size at `to`.
bool SameInk(const gdi::Surface& pixels, RECT from, gdi::Pixel a, POINT to, gdi::Pixel b) {
    int ink = 0;
    for (int y = from.top; y < from.bottom; ++y) {
        for (int x = from.left; x < from.right; ++x) {
            bool here = pixels.at(x, y) == a;
            if (here != (pixels.at(to.x + x - from.left, to.y + y - from.top) == b)) return false;
            ink += here;
        }
    }
    return ink > 0;
}

// A word written in katakana: the Katakana form is the word as written, ー
// and all, so its reading line is the headword again in the reading colour;
// the Hiragana form spells each ー as its vowel, the Romaji form doubles it.
TEST(PopupPress, KatakanaWordInEachForm) {
    const gdi::Pixel black = 0x000000;
    const gdi::Pixel readingColour = gdi::ToPixel(PaletteColor(4));
    const char* const golden[] = {nullptr, "app_popup_coffee_hiragana", "app_popup_coffee_katakana",
                                  "app_popup_coffee_romaji"};
    Look looks[4];
    for (int form = 1; form <= 3; ++form) {
        SCOPED_TRACE(form);
        ProgramRun run;
        run.UseDictionary(Euc("コーヒー /(n) coffee/\n"));
        run.SetIni("GeneralSetup", "CharSet", ReadingFormNames[form]);
        looks[form] = PressAndLook(run);
        ASSERT_TRUE(looks[form].opened);
        EXPECT_GOLDEN(looks[form].window, golden[form]);
    }
    const RECT headword{24, 27, 24 + 64, 27 + 16};
    EXPECT_TRUE(SameInk(looks[2].client, headword, black, POINT{24, 47}, readingColour));
    EXPECT_FALSE(SameInk(looks[1].client, headword, black, POINT{24, 47}, readingColour));
    EXPECT_NE(app_test::InkBox(looks[3].client, Band(looks[3], 47, 47 + 16), readingColour).right, 0);
}

TEST(PopupPress, MadeReadingsAndEntriesWithNothingToShow) {
    const struct {
        const char* line;     // UTF-8
        const char* reading;  // UTF-8; nullptr: no popup
    } cases[] = {
        {"コーヒー /(n) coffee/\n", "こーひー"},  // spelled as written; each form shows ー its way
        {"珈琲 [コーヒー] /(n) coffee/\n", "こーひー"},
        {"はい /(int) yes/\n", "はい"},
        {"日本 /(n) Japan/\n", nullptr},
        {"日本 [] /(n) Japan/\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ProgramRun run;
        run.UseDictionary(Euc(c.line));
        LiveCounts before, after;
        run.At(400, [&] { before = LiveCounts::Now(); });
        run.At(800, [&] { after = LiveCounts::Now(); });
        Look look = PressAndLook(run);
        EXPECT_EQ(look.opened, c.reading != nullptr);
        if (c.reading) {
            EXPECT_EQ(std::string(look.entry.reading), Euc(c.reading));
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(popupOpen, 0);
    }
}

}  // namespace

// The path browser leaves the program in the folder it browsed to; the
// dictionary still comes from the folder the program started in, or from
// the Program Path once that is set.
TEST(PopupPress, TheDictionaryDoesNotFollowTheCurrentFolder) {
    ProgramRun run;
    const std::string elsewhere = run.workFolder() + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    run.At(100, [&] { ASSERT_EQ(chdir(elsewhere.c_str()), 0); });
    EXPECT_TRUE(PressAndLook(run).opened);

    ProgramRun moved;
    const std::string own = moved.workFolder() + "/own";
    std::filesystem::create_directories(own);
    std::filesystem::rename(moved.workFolder() + "/sunaro.snr", own + "/sunaro.snr");
    moved.SetIni("GeneralSetup", "DictPath", own.c_str());
    EXPECT_TRUE(PressAndLook(moved).opened);
}

// Each level's dictionary that the build makes is one the popup shows, once
// the Program Path names its folder.
TEST(PopupPress, ShowsAWordOfEachLevelsDictionary) {
    const std::string levels = std::string(SUNARO_BUILD_DATA) + "/levels";
    if (!std::filesystem::exists(levels))
        GTEST_SKIP() << "the build made no dictionaries (no edict or kanjidic)";
    for (const char* level : {"n5", "n4", "n3", "n2", "n1"}) {
        ProgramRun run;
        std::filesystem::remove(run.workFolder() + "/sunaro.snr");
        const std::string folder = levels + "/" + level;
        run.SetIni("GeneralSetup", "DictPath", folder.c_str());
        Look look = PressAndLook(run);
        EXPECT_TRUE(look.opened) << level;
        std::ifstream file(folder + "/sunaro.snr", std::ios::binary);
        bool found = false;
        for (std::string line; !found && std::getline(file, line);)
            found = line.rfind(std::string(look.entry.headword) + " ", 0) == 0;
        EXPECT_TRUE(found) << level << ": " << look.entry.headword;
    }
}

namespace {

// The box the glyph cache's message opened, 0 when none is open.
HWND GlyphBox() {
    HWND active = GetActiveWindow();
    char text[32] = "";
    GetWindowText(active, text, sizeof text);
    return active && active != mainWindow && std::string(text) == "Sunaro" ? active : HWND{};
}

// A glyph file gone after the start: the first character that misses the
// cache says so in a box, once, shown after the popup has painted; the
// release of the button still closes the popup, the box open or not.
TEST(PopupPress, AGlyphFileGoneIsToldOnceAndThePopupStillGoesOnRelease) {
    ProgramRun run;
    run.UseSampleLine(3);  // 先生: two characters that miss the cache
    bool boxWhileHeld = false, popupWhileHeld = false, popupAfterRelease = true;
    bool boxAfterOk = true, popupSecondTime = false, boxSecondTime = true, popupAtEnd = true;
    run.At(100, [&] { run.RemoveGlyphFile(); });
    run.At(500, [&] { run.PressIcon(); });
    run.At(600, [&] {
        boxWhileHeld = bool(GlyphBox());
        popupWhileHeld = bool(ProgramRun::OpenPopupWindow());
    });
    run.At(700, [&] { run.ReleaseIcon(); });
    run.At(800, [&] {
        popupAfterRelease = bool(ProgramRun::OpenPopupWindow());
        run.Screen().key(VK_RETURN, '\r');  // the box's OK
    });
    run.At(900, [&] { boxAfterOk = bool(GlyphBox()); });
    run.At(1500, [&] { run.PressIcon(); });  // not a double click
    run.At(1600, [&] {
        popupSecondTime = bool(ProgramRun::OpenPopupWindow());
        boxSecondTime = bool(GlyphBox());
    });
    run.At(1700, [&] { run.ReleaseIcon(); });
    run.At(1800, [&] { popupAtEnd = bool(ProgramRun::OpenPopupWindow()); });
    EXPECT_EQ(run.Run(1900), 0);
    EXPECT_TRUE(popupWhileHeld);
    EXPECT_TRUE(boxWhileHeld) << "the missing glyph file was not told";
    EXPECT_FALSE(popupAfterRelease) << "the popup stayed after the button's release";
    EXPECT_FALSE(boxAfterOk);
    EXPECT_TRUE(popupSecondTime);
    EXPECT_FALSE(boxSecondTime) << "told again for the same file";
    EXPECT_FALSE(popupAtEnd);
}

}  // namespace
