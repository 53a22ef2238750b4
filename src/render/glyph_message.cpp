// The glyph cache's message hook.
#include "render/glyph_message.h"

namespace {

GlyphMessageHook messageHook = nullptr;

}  // namespace

void SetGlyphMessageHook(GlyphMessageHook hook) {
    messageHook = hook;
}

void ShowGlyphMessage(LPCSTR text) {
    if (messageHook) messageHook(text, "Sunaro");
}
