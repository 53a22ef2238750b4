// Menus: lists of items (text with '&' mnemonics and an optional "\t" and
// shortcut, a command id, MF_* state flags) behind HMENU handles; menus
// loaded from the program's menu resources; and each window's system menu,
// a copy of the default made on first request.
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kernel/handle_table.h"
#include "platform/kernel/resource.h"
#include "platform/user/menu/menu_state.h"
#include "platform/user/templates.h"

namespace user::detail {

// The function-local static is built on first use, so menu calls made while other globals are
// still being set up find it ready. The handle table and the record of the running menu both live
// here, so menu calls and tracking see the same objects.
MenuState& MenuRoom() {
    static MenuState state;
    return state;
}

namespace {

kernel::HandleTable<HMENU, Menu, 10>& Menus() {
    return MenuRoom().menus;
}

// The bits an item may store. Call-only bits such as MF_BYPOSITION are masked away in MakeItem, so
// they do not turn up later in GetMenuState.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP;

// The item's index, or -1.
int Locate(const Menu& m, UINT item, UINT flags) {
    // A negative position passed by a caller arrives here as a huge unsigned number and fails the
    // same bounds test.
    if (flags & MF_BYPOSITION) return item < m.items.size() ? static_cast<int>(item) : -1;
    // By command, the first match wins when ids repeat. Separators and popup items are skipped, so
    // those can be reached by position only.
    for (std::size_t i = 0; i < m.items.size(); ++i)
        if (!(m.items[i].flags & (MF_SEPARATOR | MF_POPUP)) && m.items[i].id == item)
            return static_cast<int>(i);
    return -1;
}

MenuItem MakeItem(UINT flags, UINT id, LPCSTR text) {
    MenuItem it;
    it.flags = flags & kStateFlags;
    // A separator gets id 0 and no text whatever the caller passed, so its id cannot match a
    // system command.
    it.id = (flags & MF_SEPARATOR) ? 0 : id;
    if (!(flags & MF_SEPARATOR) && text) it.text = text;
    return it;
}

void AddDefaultSystemItems(Menu& m, const Window& w) {
    // Dialogs and fixed frames offer only Move and Close.
    const bool fixed = !(w.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    // One of the three styles is enough for the full menu, unless the frame is a dialog's. A
    // window with only WS_MINIMIZEBOX gets all the commands, with Size and Maximize greyed.
    const bool dialog = HasDialogFrame(w) || fixed;
    if (!dialog) m.items.push_back(MakeItem(0, SC_RESTORE, "&Restore"));
    m.items.push_back(MakeItem(0, SC_MOVE, "&Move"));
    if (!dialog) {
        // What the frame cannot do is there, greyed.
        m.items.push_back(MakeItem((w.style & WS_THICKFRAME) ? 0 : MF_GRAYED, SC_SIZE, "&Size"));
        m.items.push_back(MakeItem((w.style & WS_MINIMIZEBOX) ? 0 : MF_GRAYED, SC_MINIMIZE, "Mi&nimize"));
        m.items.push_back(MakeItem((w.style & WS_MAXIMIZEBOX) ? 0 : MF_GRAYED, SC_MAXIMIZE, "Ma&ximize"));
    }
    m.items.push_back(MakeItem(MF_SEPARATOR, 0, nullptr));
    m.items.push_back(MakeItem(0, SC_CLOSE, "&Close\tAlt+F4"));
}

// Submenus go first, while the item list that names them still exists. A null or already destroyed
// handle ends the recursion at once, so callers pass handles without testing them.
void DestroyTree(HMENU h) {
    Menu* m = Menus().get(h);
    if (!m) return;
    for (const MenuItem& it : m->items)
        if (it.popup) DestroyTree(it.popup);
    Menus().remove(h);
}

// The item a command or position names (see Locate), or null.
MenuItem* ItemOf(HMENU h, UINT item, UINT flags) {
    Menu* m = Menus().get(h);
    if (!m) return nullptr;
    const int at = Locate(*m, item, flags);
    return at < 0 ? nullptr : &m->items[static_cast<std::size_t>(at)];
}

// Sets the flags in `mask` as `flags` has them; gives their old values, or
// -1 when there is no such item.
BOOL ReplaceFlags(HMENU h, UINT item, UINT flags, UINT mask) {
    MenuItem* it = ItemOf(h, item, flags);
    if (!it) return -1;
    const UINT old = it->flags & mask;
    // Bits outside the mask survive: enabling a checked item with mask MF_GRAYED | MF_DISABLED
    // clears those two and leaves MF_CHECKED set.
    it->flags = (it->flags & ~mask) | (flags & mask);
    return static_cast<BOOL>(old);
}

// Takes an item out of its menu; with `destroyPopup` its submenu is destroyed
// too, else it lives on for whoever holds its handle.
BOOL TakeItem(HMENU h, UINT position, UINT flags, bool destroyPopup) {
    Menu* m = Menus().get(h);
    if (!m) return FALSE;
    const int at = Locate(*m, position, flags);
    if (at < 0) return FALSE;
    // The submenu's handle is read before the erase, which destroys the item that holds it.
    const HMENU popup = m->items[static_cast<std::size_t>(at)].popup;
    m->items.erase(m->items.begin() + at);
    if (destroyPopup && popup) DestroyTree(popup);
    return TRUE;
}

}  // namespace

Menu* FindMenu(HMENU h) {
    return Menus().get(h);
}

// Run before a system menu is shown, since the window may have been minimized or restyled since
// the menu was built.
void UpdateSystemMenuStates(HWND h, HMENU menu) {
    Window* w = Find(h);
    Menu* m = Menus().get(menu);
    if (!w || !m) return;
    const bool iconic = w->iconic;
    for (MenuItem& it : m->items) {
        bool grayed = false;
        switch (it.id) {
            case SC_RESTORE:
                grayed = !iconic;
                break;
            case SC_SIZE:
                grayed = iconic || !(w->style & WS_THICKFRAME);
                break;
            case SC_MINIMIZE:
                grayed = iconic || !(w->style & WS_MINIMIZEBOX);
                break;
            case SC_MAXIMIZE:
                // Iconic state is not looked at here: a minimized window can be maximized
                // directly, while Size and Minimize make no sense for it.
                grayed = !(w->style & WS_MAXIMIZEBOX);
                break;
            default:
                // Move, Close and items the program added keep whatever state they have.
                continue;
        }
        if (it.flags & MF_SEPARATOR) continue;
        // Ungreying clears MF_DISABLED as well, because either bit alone makes an item
        // unchoosable.
        it.flags = grayed ? (it.flags | MF_GRAYED) : (it.flags & ~(MF_GRAYED | MF_DISABLED));
    }
}

HMENU LoadClassMenu(const WindowClass& c, HINSTANCE instance) {
    if (c.menuName.empty()) return HMENU{};
    return LoadMenu(instance, c.menuName.c_str());
}

void DestroyWindowMenus(Window& w) {
    DestroyTree(w.systemMenu);
    w.systemMenu = HMENU{};
    // Only a top-level window owns a menu through this field, the same test GetMenu makes; for
    // other windows the value is just cleared. Clearing both handles makes a second call harmless.
    if (IsTopLevel(w)) DestroyTree(w.menu);
    w.menu = HMENU{};
}

}  // namespace user::detail

using namespace user::detail;

HMENU CreateMenu() {
    return Menus().add();
}

HMENU CreatePopupMenu() {
    return Menus().add();
}

BOOL DestroyMenu(HMENU h) {
    if (!Menus().get(h)) return FALSE;
    DestroyTree(h);
    return TRUE;
}

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
    // Menus are found by name only. An integer id packed into the pointer is turned away before
    // anything could read it as a string.
    if (!name || IS_INTRESOURCE(name)) return HMENU{};
    const kernel::Resource* res = kernel::FindProgramResource(kernel::ResourceType::Menu, name);
    if (!res || !res->data) return HMENU{};
    const auto& t = *static_cast<const user::MenuTemplate*>(res->data);
    HMENU h = Menus().add();
    if (!h) return h;
    for (const user::MenuItemTemplate& item : t.items) AppendMenu(h, item.flags, item.id, item.text);
    return h;
}

HMENU GetMenu(HWND h) {
    const Window* w = Find(h);
    return w && IsTopLevel(*w) ? w->menu : HMENU{};
}

HMENU GetSystemMenu(HWND h, BOOL revert) {
    Window* w = Find(h);
    if (!w || !(w->style & WS_SYSMENU)) return HMENU{};
    // Reverting only throws the window's copy away and returns null. The next call without
    // `revert` builds a fresh default.
    if (revert) {
        DestroyTree(w->systemMenu);
        w->systemMenu = HMENU{};
        return HMENU{};
    }
    // Testing the table rather than the handle for null also rebuilds the menu when the program
    // has destroyed its copy.
    if (!Menus().get(w->systemMenu)) {
        w->systemMenu = Menus().add();
        if (Menu* m = Menus().get(w->systemMenu)) {
            // Marks the menu so that WM_INITMENUPOPUP can tell the owner it is the system menu.
            m->system = true;
            AddDefaultSystemItems(*m, *w);
        }
    }
    return w->systemMenu;
}

BOOL InsertMenu(HMENU h, UINT position, UINT flags, UINT id, LPCSTR text) {
    Menu* m = Menus().get(h);
    if (!m || m->items.size() >= 256) return FALSE;
    // Position 0xFFFF by position means the end, and so does an item that is not found. With three
    // items, position 1 puts the new one at index 1 and moves the old second item to index 2.
    int at = (position == 0xFFFF && (flags & MF_BYPOSITION)) ? -1 : Locate(*m, position, flags);
    if (at < 0) {
        m->items.push_back(MakeItem(flags, id, text));
    } else {
        m->items.insert(m->items.begin() + at, MakeItem(flags, id, text));
    }
    return TRUE;
}

BOOL AppendMenu(HMENU h, UINT flags, UINT id, LPCSTR text) {
    Menu* m = Menus().get(h);
    if (!m || m->items.size() >= 256) return FALSE;
    m->items.push_back(MakeItem(flags, id, text));
    return TRUE;
}

BOOL RemoveMenu(HMENU h, UINT position, UINT flags) {
    return TakeItem(h, position, flags, false);
}

BOOL DeleteMenu(HMENU h, UINT position, UINT flags) {
    return TakeItem(h, position, flags, true);
}

BOOL ChangeMenu(HMENU h, UINT command, LPCSTR text, UINT id, UINT flags) {
    // The action bits are tested in this order, so MF_APPEND wins if several are set. With none
    // set the call inserts before `command`.
    if (flags & MF_APPEND) return AppendMenu(h, flags & ~MF_APPEND, id, text);
    if (flags & MF_DELETE) return DeleteMenu(h, command, flags & ~MF_DELETE);
    if (flags & MF_REMOVE) return RemoveMenu(h, command, flags & ~MF_REMOVE);
    if (flags & MF_CHANGE) {
        // The whole item is replaced, so text, id and state all come from this call and nothing of
        // the old item is kept.
        MenuItem* it = ItemOf(h, command, flags);
        if (!it) return FALSE;
        *it = MakeItem(flags & ~MF_CHANGE, id, text);
        return TRUE;
    }
    return InsertMenu(h, command, flags, id, text);
}

// Returns the old grey and disabled bits, where 0 means the item was enabled, or -1 if there is no
// such item.
BOOL EnableMenuItem(HMENU h, UINT item, UINT flags) {
    return ReplaceFlags(h, item, flags, MF_GRAYED | MF_DISABLED);
}

BOOL CheckMenuItem(HMENU h, UINT item, UINT flags) {
    return ReplaceFlags(h, item, flags, MF_CHECKED);
}

int GetMenuItemCount(HMENU h) {
    const Menu* m = Menus().get(h);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU h, int position) {
    const Menu* m = Menus().get(h);
    // 0xFFFF stands for both a bad position and an item that opens a submenu, which has no command
    // to report.
    if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return 0xFFFF;
    const MenuItem& it = m->items[static_cast<std::size_t>(position)];
    return it.popup ? 0xFFFF : it.id;
}

UINT GetMenuState(HMENU h, UINT item, UINT flags) {
    const MenuItem* it = ItemOf(h, item, flags);
    return it ? it->flags : 0xFFFF;
}

int GetMenuString(HMENU h, UINT item, LPSTR buffer, int max, UINT flags) {
    const Menu* m = Menus().get(h);
    if (!m || !buffer || max <= 0) return 0;
    const int at = Locate(*m, item, flags);
    if (at < 0) {
        buffer[0] = 0;
        return 0;
    }
    const std::string& t = m->items[static_cast<std::size_t>(at)].text;
    // One byte is kept for the terminator. "&Close\tAlt+F4" has 13 characters; with `max` 7 the
    // buffer gets "&Close" and the result is 6. The '&' and tab are copied as stored.
    const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(max - 1));
    t.copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

namespace user {

// Counts every menu still in the table, submenus and system menus included.
std::size_t LiveMenuCount() {
    return detail::Menus().live();
}

}  // namespace user
