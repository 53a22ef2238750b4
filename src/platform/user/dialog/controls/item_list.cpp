// The items of list boxes and combo boxes: insertion in order or sorted,
// removal with the selection kept in step, text copies and prefix search,
// and the row drawing both controls share.
#include "platform/user/dialog/controls/item_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"

namespace user::detail {
namespace {

// The casts to unsigned char are needed because tolower is undefined for negative values, which a
// plain char above 0x7F can have.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int ItemList::insert(int at, const char* text, bool sorted) {
    if (!text) text = "";
    std::size_t pos;
    if (sorted) {
        // Needs the items to be in this order already. upper_bound puts an equal text last:
        // "APPLE" goes after an existing "apple".
        pos = static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), std::string(text),
                                                        [](const std::string& t, const ListItem& it) {
                                                            return LessIgnoringCase(t, it.text);
                                                        }) -
                                       items.begin());
    } else if (at < 0 || at > count()) {
        // Any negative index appends; only one above the count is refused. An index equal to the
        // count is valid and also appends.
        if (at >= 0) return kError;
        pos = items.size();
    } else {
        pos = static_cast<std::size_t>(at);
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(pos), ListItem{text, 0});
    // An item inserted at or before the selected one pushes it down: with 2 selected, inserting at
    // 2 makes it 3. No selection, -1, is below any position and stays.
    if (selected >= static_cast<int>(pos)) ++selected;
    return static_cast<int>(pos);
}

int ItemList::erase(int i) {
    if (!has(i)) return kError;
    items.erase(items.begin() + i);
    if (selected == i)
        selected = -1;
    else if (selected > i)
        --selected;
    return count();
}

void ItemList::clear() {
    items.clear();
    selected = -1;
}

int ItemList::textLength(int i) const {
    return has(i) ? static_cast<int>(text(i).size()) : kError;
}

int ItemList::copyText(int i, char* buffer) const {
    if (!has(i) || !buffer) return kError;
    const std::string& t = text(i);
    // The extra byte copies the terminator along with the text.
    std::memcpy(buffer, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

// Tries each item once, the starting one last: with three items and after = 1 the order is 2, 0,
// 1. So a sole match at `after` is still found, and an empty prefix matches the very next item.
int ItemList::findPrefix(int after, const char* prefix) const {
    if (!prefix || items.empty()) return kError;
    const std::size_t n = std::strlen(prefix);
    for (int k = 1; k <= count(); ++k) {
        const int i = ((after < 0 ? -1 : after) + k) % count();
        const std::string& t = text(i);
        if (t.size() >= n && std::equal(prefix, prefix + n, t.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return i;
    }
    return kError;
}

int ListRowHeight(HWND control) {
    ControlDC dc(control);
    return std::max(1, paint::TextHeight(dc.dc()));
}

// Moves by the least needed: with top 2 and 4 rows, item 7 gives 4, so that rows 4 to 7 show,
// while item 1 gives 1.
int TopShowing(int top, int i, int rows) {
    if (i < 0) return top;
    if (i < top) return i;
    if (i >= top + rows) return i - rows + 1;
    return top;
}

// A row that is not highlighted is not filled, so the caller must have painted the background.
// Grey wins over the selection's text colour when disabled.
void PaintListRow(HDC dc, RECT cell, const std::string& text, bool highlighted, bool enabled) {
    if (highlighted) paint::Fill(dc, cell, paint::kSelection);
    paint::Text(dc, cell.left + 2, cell.top, text,
                !enabled      ? paint::kGrayText
                : highlighted ? paint::kSelectionText
                              : paint::kText);
}

}  // namespace user::detail
