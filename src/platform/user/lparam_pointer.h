// Pointers through a 32-bit LPARAM. Messages such as WM_SETTEXT, WM_GETTEXT,
// LB_ADDSTRING and WM_DRAWITEM carry an address in lParam, which on this
// 64-bit platform does not fit in 32 bits. The sender turns the pointer into
// a token (PointerToLParam) and the receiver turns it back (LParamToPointer).
// Tokens are slots of a ring, reused for the same pointer, and stay valid for
// far longer than any message call that carries them. A token whose slot has
// since been given to another address is refused (null), never taken for it.
#pragma once

#include "platform/kernel/wintypes.h"

LPARAM PointerToLParam(const void* p);
// The address behind a token; null for 0, a stale token or any other value.
const void* LParamToAddress(LPARAM lParam);

template <class T>
T* LParamToPointer(LPARAM lParam) {
    return static_cast<T*>(const_cast<void*>(LParamToAddress(lParam)));
}
