// Dialogs and their controls, the Win16-like face: DialogBox over the
// templates of templates.h, the dialog-item calls, the control classes
// "BUTTON", "STATIC", "EDIT", "LISTBOX" and "COMBOBOX" with their styles,
// messages and notifications, the directory lists of DlgDirList, and WinHelp.
//
// WM_COMMAND from a control: wParam is the control's id, the low word of
// lParam its window handle, the high word the notification (BN_CLICKED, ...).
// Dialog unit: see templates.h.
#pragma once

#include "platform/kernel/wintypes.h"
#include "platform/user/user.h"

// ---- dialog styles and messages ----
inline constexpr DWORD DS_ABSALIGN = 0x01L;

inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_INITDIALOG = 0x0110;

// What a control wants of the dialog's keyboard handling (WM_GETDLGCODE).
inline constexpr UINT DLGC_WANTARROWS = 0x0001;
inline constexpr UINT DLGC_WANTTAB = 0x0002;
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004;
inline constexpr UINT DLGC_HASSETSEL = 0x0008;
inline constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr UINT DLGC_RADIOBUTTON = 0x0040;
inline constexpr UINT DLGC_WANTCHARS = 0x0080;
inline constexpr UINT DLGC_STATIC = 0x0100;
inline constexpr UINT DLGC_BUTTON = 0x2000;

// ---- buttons ----
inline constexpr DWORD BS_PUSHBUTTON = 0x00L;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01L;
inline constexpr DWORD BS_RADIOBUTTON = 0x04L;
inline constexpr DWORD BS_GROUPBOX = 0x07L;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x09L;
inline constexpr DWORD BS_OWNERDRAW = 0x0BL;
inline constexpr DWORD BS_TYPEMASK = 0x0FL;

inline constexpr UINT BM_GETCHECK = WM_USER + 0;
inline constexpr UINT BM_SETCHECK = WM_USER + 1;
inline constexpr UINT BM_GETSTATE = WM_USER + 2;
inline constexpr UINT BM_SETSTATE = WM_USER + 3;
inline constexpr UINT BM_SETSTYLE = WM_USER + 4;

inline constexpr WORD BN_CLICKED = 0;

// ---- static controls ----
inline constexpr DWORD SS_LEFT = 0x00L;
inline constexpr DWORD SS_CENTER = 0x01L;
inline constexpr DWORD SS_RIGHT = 0x02L;
inline constexpr DWORD SS_BLACKRECT = 0x04L;
inline constexpr DWORD SS_GRAYRECT = 0x05L;
inline constexpr DWORD SS_WHITERECT = 0x06L;
inline constexpr DWORD SS_BLACKFRAME = 0x07L;
inline constexpr DWORD SS_GRAYFRAME = 0x08L;
inline constexpr DWORD SS_WHITEFRAME = 0x09L;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0CL;
inline constexpr DWORD SS_TYPEMASK = 0x0FL;
inline constexpr DWORD SS_NOPREFIX = 0x80L;
// One line; a path too long for it shows its end, from a separator on, after
// "..." (later Windows' style). DlgDirList gives it to the static it fills.
inline constexpr DWORD SS_PATHELLIPSIS = 0x8000L;

// ---- edit boxes (single line) ----
inline constexpr DWORD ES_LEFT = 0x0000L;
inline constexpr DWORD ES_UPPERCASE = 0x0008L;
inline constexpr DWORD ES_LOWERCASE = 0x0010L;
inline constexpr DWORD ES_PASSWORD = 0x0020L;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080L;

inline constexpr UINT EM_GETSEL = WM_USER + 0;
inline constexpr UINT EM_SETSEL = WM_USER + 1;  // lParam: MAKELONG(start, end); end -1: to the end
inline constexpr UINT EM_LIMITTEXT = WM_USER + 21;

inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_MAXTEXT = 0x0501;

// ---- list boxes ----
inline constexpr DWORD LBS_NOTIFY = 0x0001L;
inline constexpr DWORD LBS_SORT = 0x0002L;
// The owner draws every row (WM_DRAWITEM, ODT_LISTBOX), all of the height it
// gives in answer to WM_MEASUREITEM when the list box is made; the list box
// keeps the strings and draws the focus frame over the row.
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010L;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040L;

inline constexpr UINT LB_ADDSTRING = WM_USER + 1;
inline constexpr UINT LB_INSERTSTRING = WM_USER + 2;
inline constexpr UINT LB_DELETESTRING = WM_USER + 3;
inline constexpr UINT LB_RESETCONTENT = WM_USER + 5;
inline constexpr UINT LB_SETCURSEL = WM_USER + 7;
inline constexpr UINT LB_GETCURSEL = WM_USER + 9;
inline constexpr UINT LB_GETTEXT = WM_USER + 10;
inline constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
inline constexpr UINT LB_GETCOUNT = WM_USER + 12;
inline constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
inline constexpr UINT LB_FINDSTRING = WM_USER + 16;
inline constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
inline constexpr UINT LB_GETITEMRECT = WM_USER + 25;  // lParam: RECT*, the item's row in client coordinates
inline constexpr UINT LB_GETITEMDATA = WM_USER + 26;
inline constexpr UINT LB_SETITEMDATA = WM_USER + 27;

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

// ---- combo boxes (drop-down list) ----
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003L;
inline constexpr DWORD CBS_SORT = 0x0100L;

inline constexpr UINT CB_ADDSTRING = WM_USER + 3;
inline constexpr UINT CB_DELETESTRING = WM_USER + 4;
inline constexpr UINT CB_GETCOUNT = WM_USER + 6;
inline constexpr UINT CB_GETCURSEL = WM_USER + 7;
inline constexpr UINT CB_GETLBTEXT = WM_USER + 8;
inline constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
inline constexpr UINT CB_RESETCONTENT = WM_USER + 11;
inline constexpr UINT CB_SETCURSEL = WM_USER + 14;
inline constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
inline constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;

inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;

inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;

// ---- owner drawing ----
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_BUTTON = 4;

inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;

inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

// Sent to the dialog as WM_MEASUREITEM with lParam pointing at it: the
// owner sets itemHeight (it comes holding the font's height).
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
};

// Sent to the dialog as WM_DRAWITEM with lParam pointing at it.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD itemData;
};

// ---- dialogs ----
// Runs the dialog modally: the owner is disabled until EndDialog. Returns the
// value given to EndDialog, or -1 when the template is unknown or the dialog
// could not be made.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProcedure procedure);
void EndDialog(HWND dialog, int result);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
// Copies at most max - 1 characters and a NUL; returns the length copied.
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int max);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// *translated (if given) says whether the text was a number that fits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// The dialog's own keyboard handling (Tab, arrows, Enter, Escape, mnemonics)
// for one message; nonzero when the message was consumed.
BOOL IsDialogMessage(HWND dialog, MSG* message);
// Dialog units of the dialog's font to pixels, in place.
void MapDialogRect(HWND dialog, RECT* rect);

// ---- directory lists ----
inline constexpr UINT DDL_HIDDEN = 0x0002;
inline constexpr UINT DDL_DIRECTORY = 0x0010;
inline constexpr UINT DDL_DRIVES = 0x4000;
inline constexpr UINT DDL_EXCLUSIVE = 0x8000;

// Fills list box `listId` with the entries of the directory named by the
// pattern's directory part: the files matching its file part (ignoring case,
// '*' and '?'), unless DDL_EXCLUSIVE; "[..]" and "[name]" for subdirectories
// with DDL_DIRECTORY; "[-/-]" for the file system's root with DDL_DRIVES.
// Makes that directory the current one, writes its full path into static
// `staticId` (0: none) and leaves only the file part in `pattern`, "*.*" when
// the pattern named no file; `pattern` must hold at least 4 bytes. Returns 0,
// changing nothing, when the directory cannot be listed or the pattern has a
// wildcard in its directory part.
int DlgDirList(HWND dialog, LPSTR pattern, int listId, int staticId, UINT attributes);
// Copies the selected entry without its brackets into `buffer` (a directory
// as "name/", the root as "/", ready to be put before a pattern) and returns
// nonzero for a directory or the root, 0 for a file. Writes at most
// DLGDIRSELECT_MAX bytes with the NUL, cutting a longer name.
inline constexpr int DLGDIRSELECT_MAX = 96;
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listId);
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int count, int listId);

// ---- help ----
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;

// Shows the help file's topic with context number `data` (HELP_CONTEXT), its
// index (HELP_INDEX), or closes the help window (HELP_QUIT). The file's
// format is in help.h. A file that cannot be read or a context it lacks is
// reported in a message box; the result is then 0.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);
