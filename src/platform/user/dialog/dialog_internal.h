// What the dialog manager, the controls and the help window share inside the
// window layer: control ids and styles, each control's font, notifications to
// the parent, the registration of the control classes, and each dialog's
// state.
#pragma once

#include <vector>

#include "platform/kernel/wintypes.h"
#include "platform/user/core/class_data.h"
#include "platform/user/dialog.h"

namespace user::detail {

struct DialogItem {
    HWND hwnd;
    int id;
};

struct DialogState : ClassData {
    DialogProcedure procedure = nullptr;
    HFONT font;
    int baseX = 8;                  // the font's average character width
    int baseY = 16;                 // the font's character height
    std::vector<DialogItem> items;  // in template order: the tab order
    HWND lastFocus;
    bool ended = false;
    int result = 0;
};

// The state of a dialog window, or null for any other window.
DialogState* FindDialog(HWND dialog);
// The dialog a control belongs to (its parent), or null.
DialogState* DialogOfControl(HWND control);

// Fills the base units from the state's font.
void MeasureDialogFont(DialogState& state);
// A template rectangle in pixels of the dialog's client area.
RECT DialogUnitsToPixels(const DialogState& state, int x, int y, int cx, int cy);

// Registers "BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX" and the dialog
// class (kDialogClass of window_state.h) once; nonzero when they are
// available.
BOOL RegisterDialogClasses();

HWND CreateControl(const char* className, const char* text, DWORD style, RECT pixels, HWND parent, int id);
int ControlId(HWND control);
// The font a control draws with: its dialog's, else the system font.
HFONT ControlFont(HWND control);
// The window's style bits (GWL_STYLE).
DWORD StyleOf(HWND w);
// A WS_BORDER control draws its own border when the window layer gave it no
// frame of its own (its client area is the whole window).
bool DrawsOwnBorder(HWND control);
// WM_COMMAND to the parent: wParam the id, lParam the handle and the code.
void NotifyParent(HWND control, WORD code);
// Sends WM_COMMAND for the button with this id as if it were clicked.
void ClickDialogButton(HWND dialog, int id);

// While a combo box's list is dropped, Enter and Escape belong to it.
bool ComboIsDropped(HWND combo);

// The class procedures.
LRESULT ButtonProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT DialogWindowProcedure(HWND, UINT, WPARAM, LPARAM);

// A DC on the control selected with its font; released by the destructor.
class ControlDC {
public:
    explicit ControlDC(HWND control);
    ~ControlDC();
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
    HFONT old_;
};

// BeginPaint/EndPaint with the control's font selected.
class ControlPaint {
public:
    explicit ControlPaint(HWND control);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;
    HDC dc() const { return ps_.hdc; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HFONT old_;
};

}  // namespace user::detail
