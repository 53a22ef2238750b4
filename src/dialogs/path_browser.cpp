// The directory browser: list 18 shows the files of the working pattern, the
// subdirectories and the drives of the current directory, static 17 that
// directory. A double-click on a folder enters it; Select hands back the
// folder shown in static 17. The hidden edit box 16 carries the selection.
#include "app/app_globals.h"
#include "dialogs/bounded_copy.h"
#include "dialogs/path_dialogs.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"

char browseWorkingPattern[kBrowserTextSize];
char browseSelection[kBrowserTextSize];
char browseDirectory[kBrowserTextSize];

namespace {

constexpr int kSelectionEdit = 16;
constexpr int kDirectoryStatic = 17;
constexpr int kEntryList = 18;

// The selected entry into the selection text; for a folder, with the file
// pattern after it (left off when the two would not fit). 1 for a folder.
int TakeSelection(HWND dialog) {
    if (!DlgDirSelect(dialog, browseSelection, kEntryList)) return 0;
    AppendWholeText(browseSelection, sizeof browseSelection, browseWorkingPattern);
    return 1;
}

BOOL ListCommand(HWND dialog, WORD code) {
    if (code == LBN_SELCHANGE) {
        TakeSelection(dialog);
        SetDlgItemText(dialog, kSelectionEdit, browseSelection);
        return TRUE;
    }
    if (code == LBN_DBLCLK) {
        if (TakeSelection(dialog)) {
            DlgDirList(dialog, browseSelection, kEntryList, kDirectoryStatic, kBrowseAttributes);
            SetDlgItemText(dialog, kSelectionEdit, browseWorkingPattern);
        } else {
            SetDlgItemText(dialog, kSelectionEdit, browseSelection);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace

BOOL PATHSELECTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, kSelectionEdit, EM_LIMITTEXT, kBrowserReadLimit, 0);
        DlgDirList(dialog, browseWorkingPattern, kEntryList, kDirectoryStatic, kBrowseAttributes);
        SetDlgItemText(dialog, kSelectionEdit, browseWorkingPattern);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (wParam) {
        case IDOK:
            GetDlgItemText(dialog, kSelectionEdit, browseSelection, kBrowserReadLimit);
            GetDlgItemText(dialog, kDirectoryStatic, browseDirectory, kBrowserReadLimit);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kSelectionEdit:
            if (HIWORD(static_cast<DWORD>(lParam)) == EN_CHANGE) {
                BOOL hasText = SendDlgItemMessage(dialog, kSelectionEdit, WM_GETTEXTLENGTH, 0, 0) != 0;
                EnableWindow(GetDlgItem(dialog, IDOK), hasText);
            }
            return TRUE;
        case kEntryList:
            return ListCommand(dialog, HIWORD(static_cast<DWORD>(lParam)));
        case 19:
            WinHelp(dialog, helpPath, HELP_CONTEXT, kPathHelpContext);
            return FALSE;
    }
    return FALSE;
}
