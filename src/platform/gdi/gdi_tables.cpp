// The object and DC tables and the lookups that refuse stale or mistyped
// handles.
#include "platform/gdi/gdi_state.h"

namespace gdi::detail {

constinit ObjectTable objectTable;

constinit DcTable dcTable;

GdiObject* ObjectOf(HGDIOBJ h, ObjectKind kind) {
    GdiObject* o = Objects().get(h);
    if (!o) return nullptr;
    GDI_ASSERT(o->kind == kind, "a handle of the wrong kind of object");
    return o->kind == kind ? o : nullptr;
}

DeviceContext* DcOf(HDC dc) {
    DeviceContext* d = Dcs().get(dc);
    // Keeps every store in bounds even if the surface shrank under the DC.
    if (d) d->state.clip = ClipToSurface(d->target, d->state.clip);
    return d;
}

RECT ClipToSurface(const Surface* s, RECT clip) {
    if (!s) return RECT{};
    return Intersect(clip, RECT{0, 0, s->width(), s->height()});
}

bool IsSelected(HGDIOBJ h) {
    bool found = false;
    auto holds = [h](const DcState& s) {
        return HGDIOBJ(s.pen) == h || HGDIOBJ(s.brush) == h || HGDIOBJ(s.bitmap) == h ||
               HGDIOBJ(s.palette) == h || HGDIOBJ(s.font) == h;
    };
    Dcs().forEach([&](HDC, DeviceContext& dc) {
        if (holds(dc.state)) found = true;
        for (const DcState& s : dc.saved) found = found || holds(s);
    });
    return found;
}

}  // namespace gdi::detail

namespace gdi {

int LiveDCCount() {
    return static_cast<int>(detail::Dcs().live());
}

}  // namespace gdi
