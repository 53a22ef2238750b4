// The erase of a window's background with its class brush: a real brush
// handle and a system colour given as COLOR_* + 1 are told apart whatever
// the handle's value.
#include <string>

#include "platform/gdi/surface.h"
#include "user/user_core_fixture.h"

namespace {

using ClassBackgroundTest = UserCoreTest;

TEST_F(ClassBackgroundTest, StockBrushesAndSystemColoursEraseInTheirOwnColours) {
    const struct Row {
        const char* name;
        HBRUSH brush;
        COLORREF colour;
    } rows[] = {
        {"LTGRAY_BRUSH", HBRUSH(GetStockObject(LTGRAY_BRUSH)), RGB(192, 192, 192)},
        {"WHITE_BRUSH", HBRUSH(GetStockObject(WHITE_BRUSH)), RGB(255, 255, 255)},
        {"GRAY_BRUSH", HBRUSH(GetStockObject(GRAY_BRUSH)), RGB(128, 128, 128)},
        {"BLACK_BRUSH", HBRUSH(GetStockObject(BLACK_BRUSH)), RGB(0, 0, 0)},
        {"a solid brush", CreateSolidBrush(RGB(10, 20, 30)), RGB(10, 20, 30)},
        {"COLOR_BTNFACE + 1", HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1)), GetSysColor(COLOR_BTNFACE)},
        {"COLOR_WINDOW + 1", HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1)), GetSysColor(COLOR_WINDOW)},
        {"COLOR_BACKGROUND + 1", HBRUSH(static_cast<WORD>(COLOR_BACKGROUND + 1)),
         GetSysColor(COLOR_BACKGROUND)},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = "Erase" + std::to_string(n++);
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = row.brush;
        wc.lpszClassName = name.c_str();
        ASSERT_TRUE(RegisterClass(&wc));
        HWND w = CreateWindow(name.c_str(), "", WS_POPUP | WS_VISIBLE, 100, 100, 40, 30, HWND{}, HMENU{},
                              HINSTANCE{}, nullptr);
        UpdateWindow(w);
        user::RunPendingMessages();
        EXPECT_EQ(screen.screenshot().at(120, 115), gdi::ToPixel(row.colour));
        DestroyWindow(w);
        // Classes outlive the test: gone, so that a repeated run registers it anew.
        UnregisterClass(name.c_str(), HINSTANCE{});
    }
    DeleteObject(rows[4].brush);
}

// However many objects come and go, no handle reads as a system colour.
TEST_F(ClassBackgroundTest, NoObjectHandleFallsAmongTheSystemColourValues) {
    for (int i = 0; i < 200; ++i) {
        HBRUSH b = CreateSolidBrush(RGB(i, 0, 0));
        ASSERT_GT(b.value, COLOR_BTNHIGHLIGHT + 1) << "round " << i;
        DeleteObject(b);
    }
    for (int stock : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH})
        EXPECT_GT(GetStockObject(stock).value, COLOR_BTNHIGHLIGHT + 1) << stock;
}

}  // namespace
