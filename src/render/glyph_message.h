// How the glyph cache tells the user that the glyph file cannot be read.
// The renderer has no window code of its own: the program installs a hook
// that shows the text in a message box with the given caption, the
// information icon and no owner window. Until then the messages go nowhere.
// The hook is called from inside the popup's paint, where a modal box would
// hold the paint until it is answered: it shows the box after the paint.
#pragma once

#include "platform/kernel/wintypes.h"

using GlyphMessageHook = void (*)(LPCSTR text, LPCSTR caption);

// Installs the hook (null restores the silent default).
void SetGlyphMessageHook(GlyphMessageHook hook);
// Shows one message through the installed hook.
void ShowGlyphMessage(LPCSTR text);
