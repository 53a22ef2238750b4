// The strings behind a list box and a combo box's list: kept in order or
// sorted without regard to case, each with a DWORD of data, and the index of
// the one selected item (-1: none). Both controls edit, read and search their
// items through it, and draw their rows and keep a row in view the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace user::detail {

struct ListItem {
    std::string text;
    DWORD data = 0;
};

struct ItemList {
    // What the operations below give instead of an index: no such item.
    static constexpr int kError = -1;

    std::vector<ListItem> items;
    int selected = -1;

    int count() const { return static_cast<int>(items.size()); }
    bool has(int i) const { return i >= 0 && i < count(); }
    const std::string& text(int i) const { return items[static_cast<std::size_t>(i)].text; }

    // Inserts at `at` (-1: at the end), or after the last item that sorts
    // before or with the text when `sorted`; gives the new item's index. The
    // selection stays on the item it was on.
    int insert(int at, const char* text, bool sorted);
    // Removes item i; gives the count left. A removed selection is cleared.
    int erase(int i);
    void clear();
    int textLength(int i) const;
    // The buffer must hold textLength(i) + 1 bytes; gives the length copied.
    int copyText(int i, char* buffer) const;
    // The first item after `after` (-1: from the top), wrapping around, whose
    // text starts with the prefix, ignoring case.
    int findPrefix(int after, const char* prefix) const;
};

// The height of one row in a control's list: its font's height.
int ListRowHeight(HWND control);
// The first row to show so that row i is in view when `rows` rows fit,
// starting from `top`; the same when i is already in view or is -1.
int TopShowing(int top, int i, int rows);
// One row: filled with the selection colour when highlighted, the text in
// grey when the control is disabled.
void PaintListRow(HDC dc, RECT cell, const std::string& text, bool highlighted, bool enabled);

}  // namespace user::detail
