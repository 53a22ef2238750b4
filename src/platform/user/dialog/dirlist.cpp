// DlgDirList and DlgDirSelect over the real file system. The list box keeps,
// beside each entry's text, what kind of entry it is (as item data), so a
// file whose name has brackets is never taken for a directory.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/user/dialog.h"
#include "platform/user/dialog/dir_entries.h"

namespace {

using user::dirlist::EntryKind;

std::string CurrentDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// A directory part that does not end in a separator ("dir", or "C:" style)
// names the directory itself.
std::string DirectoryToEnter(const std::string& part) {
    if (part.empty()) return ".";
    std::string d = part;
    for (char& c : d)
        if (c == '\\') c = '/';
    if (d.size() > 1 && (d.back() == '/' || d.back() == ':')) d.pop_back();
    return d.empty() ? "/" : d;
}

}  // namespace

int DlgDirList(HWND dialog, LPSTR pattern, int listId, int staticId, UINT attributes) {
    const std::string given = pattern ? pattern : "";
    const user::dirlist::SplitPattern split = user::dirlist::Split(given);
    if (user::dirlist::HasWildcard(split.directory)) return 0;
    const std::string target = DirectoryToEnter(split.directory);

    std::vector<user::dirlist::Entry> entries;
    if (listId && !user::dirlist::ListDirectory(target, split.filePattern, attributes, entries)) return 0;
    if (chdir(target.c_str()) != 0) return 0;

    if (pattern) {
        // The file part is never longer than the pattern it came from, except
        // the "*.*" of an empty pattern, for which callers keep 4 bytes.
        std::memcpy(pattern, split.filePattern.c_str(), split.filePattern.size() + 1);
    }
    if (listId) {
        SendDlgItemMessage(dialog, listId, LB_RESETCONTENT, 0, 0);
        for (const user::dirlist::Entry& e : entries) {
            const LRESULT at =
                SendDlgItemMessage(dialog, listId, LB_ADDSTRING, 0, PointerToLParam(e.shown.c_str()));
            if (at >= 0)
                SendDlgItemMessage(dialog, listId, LB_SETITEMDATA, static_cast<WPARAM>(at),
                                   static_cast<LPARAM>(static_cast<DWORD>(e.kind)));
        }
    }
    if (staticId) {
        // The static keeps the whole path as its text; it shows a long one's end.
        if (HWND label = GetDlgItem(dialog, staticId))
            SetWindowLong(label, GWL_STYLE,
                          GetWindowLong(label, GWL_STYLE) | static_cast<LONG>(SS_PATHELLIPSIS));
        SetDlgItemText(dialog, staticId, CurrentDirectory().c_str());
    }
    return 1;
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int count, int listId) {
    if (buffer && count > 0) buffer[0] = 0;
    const LRESULT sel = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
    if (sel < 0) return FALSE;
    const LRESULT len = SendDlgItemMessage(dialog, listId, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
    if (len < 0) return FALSE;
    std::string text(static_cast<std::size_t>(len) + 1, '\0');
    SendDlgItemMessage(dialog, listId, LB_GETTEXT, static_cast<WPARAM>(sel), PointerToLParam(text.data()));
    text.resize(static_cast<std::size_t>(len));
    auto kind = static_cast<EntryKind>(
        static_cast<DWORD>(SendDlgItemMessage(dialog, listId, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)));
    if (kind != EntryKind::File && kind != EntryKind::Directory && kind != EntryKind::Drive) {
        // A list filled by other means: read the bracket forms.
        kind = EntryKind::File;
        if (text.size() >= 5 && text[0] == '[' && text[1] == '-' && text[text.size() - 2] == '-' &&
            text.back() == ']')
            kind = EntryKind::Drive;
        else if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
            kind = EntryKind::Directory;
    }
    std::string name;
    switch (kind) {
        case EntryKind::Drive: {
            name = text.substr(2, text.size() - 4);
            if (name != "/") name += ":";
            break;
        }
        case EntryKind::Directory:
            name = text.substr(1, text.size() - 2) + "/";
            break;
        default:
            name = text;
            break;
    }
    if (buffer && count > 0) {
        const std::size_t n = std::min(name.size(), static_cast<std::size_t>(count) - 1);
        std::memcpy(buffer, name.data(), n);
        buffer[n] = 0;
    }
    return kind == EntryKind::File ? FALSE : TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listId) {
    return DlgDirSelectEx(dialog, buffer, DLGDIRSELECT_MAX, listId);
}
