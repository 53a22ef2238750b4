// The path dialog: the two folder settings in edit boxes 105 (font path) and
// 107 (program path), each with a Browse button. A browse writes the draft at
// once; OK takes both boxes into the draft and makes the draft live.
#include "app/app_globals.h"
#include "dialogs/bounded_copy.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/path_dialogs.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "settings/settings.h"

char browsePattern[kBrowsePatternSize] = "*.TXT";

namespace {

void BrowseInto(HWND dialog, char* path, int editId) {
    if (!BrowseForPath(dialog)) return;
    CopyText(path, sizeof SettingsDraft.FontPath, browsePattern);
    SetDlgItemText(dialog, editId, path);
}

}  // namespace

int BrowseForPath(HWND owner) {
    CopyText(browseWorkingPattern, sizeof browseWorkingPattern, browsePattern);
    int result = RunModalDialog(owner, "PathSelectDlg", PATHSELECTDLGPROC);
    CopyText(browsePattern, sizeof browsePattern, browseDirectory);
    // -1 means the browser could not be made: no Select.
    return result > 0 ? 1 : 0;
}

BOOL PATHSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemText(dialog, 105, SettingsDraft.FontPath);
            SetDlgItemText(dialog, 107, SettingsDraft.DictPath);
            CheckRadioButton(dialog, 210, 211, 210 + SettingsDraft.FileType);
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case 150:
                    BrowseInto(dialog, SettingsDraft.FontPath, 105);
                    return FALSE;
                case 151:
                    BrowseInto(dialog, SettingsDraft.DictPath, 107);
                    return FALSE;
                case 109:
                    GetDlgItemText(dialog, 105, SettingsDraft.FontPath, kPathEditLimit);
                    GetDlgItemText(dialog, 107, SettingsDraft.DictPath, kPathEditLimit);
                    CommitSettings();
                    EndDialog(dialog, 0);
                    return FALSE;
                case 111:
                    EndDialog(dialog, 0);
                    return TRUE;
                case 106:
                    WinHelp(dialog, helpPath, HELP_CONTEXT, kPathHelpContext);
                    return FALSE;
            }
            return FALSE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
    }
    return FALSE;
}
