// The clipboard: one CF_TEXT block, kept by the window layer and offered to
// the desktop through the display when the clipboard is closed. The block's
// text is the program's (its code page, CR LF line ends); the desktop gets
// it as UTF-8 with LF line ends.
#include <cstring>
#include <string>
#include <string_view>

#include "platform/kernel/code_page.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/core/layer_state.h"

namespace user::detail {
namespace {

ClipboardState& Clip() {
    return Layer().clipboard;
}

// The block's text: up to its NUL, never beyond its end.
std::string TextOf(HGLOBAL block) {
    const DWORD size = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return {};
    const void* nul = std::memchr(bytes, 0, size);
    std::string text(bytes, nul ? static_cast<const char*>(nul) - bytes : size);
    GlobalUnlock(block);
    return text;
}

std::string DesktopText(std::string_view text) {
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return kernel::ProgramTextToUtf8(lf);
}

void FreeText() {
    ClipboardState& c = Clip();
    if (c.text) GlobalFree(c.text);
    c.text = HGLOBAL{};
}

// Another program copied since the text was offered: the desktop's
// clipboard holds its text now, not this one.
void ForgetTextCopiedOver() {
    ClipboardState& c = Clip();
    display::Display* screen = Screen();
    if (c.text && !c.changed && screen && !screen->clipboardOffered()) {
        FreeText();
        c.owner = HWND{};
    }
}

bool HasText(UINT format) {
    ForgetTextCopiedOver();
    return format == CF_TEXT && Clip().text;
}

}  // namespace

void DropClipboard() {
    ClipboardState& c = Clip();
    const bool offered = c.text && !c.changed;
    FreeText();
    if (display::Display* screen = Screen(); screen && offered) screen->offerClipboardText({});
    c = ClipboardState{};
}

}  // namespace user::detail

using user::detail::Layer;

BOOL OpenClipboard(HWND window) {
    user::detail::ClipboardState& c = Layer().clipboard;
    // A window that died with the clipboard open leaves it closed.
    if (c.open && c.opener && !IsWindow(c.opener)) CloseClipboard();
    if (c.open || (window && !IsWindow(window))) return FALSE;
    c.open = true;
    c.opener = window;
    c.changed = false;
    return TRUE;
}

BOOL CloseClipboard() {
    user::detail::ClipboardState& c = Layer().clipboard;
    if (!c.open) return FALSE;
    c.open = false;
    if (c.changed) {
        c.changed = false;
        if (display::Display* screen = user::detail::Screen())
            screen->offerClipboardText(c.text ? user::detail::DesktopText(user::detail::TextOf(c.text)) : "");
    }
    return TRUE;
}

BOOL EmptyClipboard() {
    user::detail::ClipboardState& c = Layer().clipboard;
    if (!c.open) return FALSE;
    user::detail::FreeText();
    c.owner = c.opener;
    c.changed = true;
    return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
    user::detail::ClipboardState& c = Layer().clipboard;
    if (!c.open || format != CF_TEXT || GlobalSize(data) == 0) return HGLOBAL{};
    if (data != c.text) user::detail::FreeText();
    c.text = data;
    c.changed = true;
    return data;
}

HGLOBAL GetClipboardData(UINT format) {
    if (!Layer().clipboard.open || !user::detail::HasText(format)) return HGLOBAL{};
    return Layer().clipboard.text;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return user::detail::HasText(format) ? TRUE : FALSE;
}
