// The directory browser: its list shows the files of the working pattern, the
// subdirectories and the drives of the current directory, a static that
// directory. A double-click on a folder enters it; Select hands back the
// folder shown in the static. A hidden edit box carries the selection.
#include "dialogs/bounded_copy.h"
#include "dialogs/path_dialogs.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"

char browseWorkingPattern[kBrowserTextSize];
char browseSelection[kBrowserTextSize];
char browseDirectory[kBrowserTextSize];

namespace {

// The selected entry into the selection text; for a folder, with the file
// pattern after it (left off when the two would not fit). 1 for a folder.
int TakeSelection(HWND dialog) {
    if (!DlgDirSelect(dialog, browseSelection, kBrowseEntryList)) return 0;
    AppendWholeText(browseSelection, sizeof browseSelection, browseWorkingPattern);
    return 1;
}

BOOL ListCommand(HWND dialog, WORD code) {
    if (code == LBN_SELCHANGE) {
        TakeSelection(dialog);
        SetDlgItemText(dialog, kBrowseSelectionEdit, browseSelection);
        return TRUE;
    }
    if (code == LBN_DBLCLK) {
        if (TakeSelection(dialog)) {
            DlgDirList(dialog, browseSelection, kBrowseEntryList, kBrowseDirectoryText, kBrowseAttributes);
            SetDlgItemText(dialog, kBrowseSelectionEdit, browseWorkingPattern);
        } else {
            SetDlgItemText(dialog, kBrowseSelectionEdit, browseSelection);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace

BOOL PATHSELECTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, kBrowseSelectionEdit, EM_LIMITTEXT, kBrowserReadLimit, 0);
        DlgDirList(dialog, browseWorkingPattern, kBrowseEntryList, kBrowseDirectoryText, kBrowseAttributes);
        SetDlgItemText(dialog, kBrowseSelectionEdit, browseWorkingPattern);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (wParam) {
        case IDOK:
            GetDlgItemText(dialog, kBrowseSelectionEdit, browseSelection, kBrowserReadLimit);
            GetDlgItemText(dialog, kBrowseDirectoryText, browseDirectory, kBrowserReadLimit);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kBrowseSelectionEdit:
            if (HIWORD(static_cast<DWORD>(lParam)) == EN_CHANGE) {
                BOOL hasText = SendDlgItemMessage(dialog, kBrowseSelectionEdit, WM_GETTEXTLENGTH, 0, 0) != 0;
                EnableWindow(GetDlgItem(dialog, IDOK), hasText);
            }
            return TRUE;
        case kBrowseEntryList:
            return ListCommand(dialog, HIWORD(static_cast<DWORD>(lParam)));
        case kBrowseHelpButton:
            WinHelp(dialog, helpPath, HELP_CONTEXT, kPathHelpContext);
            return FALSE;
    }
    return FALSE;
}
