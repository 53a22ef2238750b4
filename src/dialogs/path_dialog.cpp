// The path dialog: the two folder settings in edit boxes (font path and
// program path), each with a Browse button. A browse writes the draft at
// once; OK takes both boxes into the draft and makes the draft live.
#include <cstring>

#include "dialogs/bounded_copy.h"
#include "dialogs/path_dialogs.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "program_globals/formatted_message.h"
#include "program_globals/modal_dialog.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

char browsePattern[kBrowsePatternSize] = "*.TXT";

namespace {

void BrowseInto(HWND dialog, char* path, int editId) {
    if (!BrowseForPath(dialog)) return;
    CopyText(path, sizeof SettingsDraft.FontPath, browsePattern);
    SetDlgItemText(dialog, editId, path);
}

// A path with a line break cannot be stored in the settings file: OK says so
// and leaves the dialog open for it to be mended. 1 when a box holds one.
int RefuseLineBreak(HWND dialog, const char* path, const char* name) {
    if (!std::strpbrk(path, "\r\n")) return 0;
    ShowWarning(dialog, "The %s holds a line break, which the settings file cannot keep: it was not saved.",
                name);
    return 1;
}

void TakePaths(HWND dialog) {
    char fontPath[kPathEditLimit];
    char dictPath[kPathEditLimit];
    GetDlgItemText(dialog, kFontPathEdit, fontPath, kPathEditLimit);
    GetDlgItemText(dialog, kProgramPathEdit, dictPath, kPathEditLimit);
    if (RefuseLineBreak(dialog, fontPath, "Font Path") || RefuseLineBreak(dialog, dictPath, "Program Path")) {
        return;
    }
    CopyText(SettingsDraft.FontPath, sizeof SettingsDraft.FontPath, fontPath);
    CopyText(SettingsDraft.DictPath, sizeof SettingsDraft.DictPath, dictPath);
    CommitSettings();
    EndDialog(dialog, 0);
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
            SetDlgItemText(dialog, kFontPathEdit, SettingsDraft.FontPath);
            SetDlgItemText(dialog, kProgramPathEdit, SettingsDraft.DictPath);
            CheckRadioButton(dialog, kPxFileTypeButton, kSunaroFileTypeButton,
                             kPxFileTypeButton + SettingsDraft.FileType);
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case kFontBrowseButton:
                    BrowseInto(dialog, SettingsDraft.FontPath, kFontPathEdit);
                    return FALSE;
                case kProgramBrowseButton:
                    BrowseInto(dialog, SettingsDraft.DictPath, kProgramPathEdit);
                    return FALSE;
                case kPathOkButton:
                    TakePaths(dialog);
                    return FALSE;
                case kPathCancelButton:
                    EndDialog(dialog, 0);
                    return TRUE;
                case kPathHelpButton:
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
