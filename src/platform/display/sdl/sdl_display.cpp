/*
 * Keeps a table of windows by id and carries each call of the window layer to the SDL window
 * behind that id; in the other direction, wait takes SDL events and convert turns them into input
 * in screen coordinates. Windows start hidden, are shown by setVisible, and are painted by present
 * into a framebuffer that SDL copies to the screen. windows_ and bySdlId_ must change together,
 * because an event names its window only by SDL's own number. Focus, pointer grab and stacking are
 * tied: focusing raises a window, so the visible popups are raised again after it, and a focus
 * change means the grab must be taken anew.
 */
#include "platform/display/sdl/sdl_display_impl.h"

#include <algorithm>
#include <string>

#include "platform/display/sdl/sdl_keys.h"

namespace display {
namespace {

// Where a popup window waits, mapped, between two popups.
constexpr int kParkX = -10000;
constexpr int kParkY = -10000;
// With two popups already waiting, a third one given up is destroyed instead of parked.
constexpr std::size_t kMaxSparePopups = 2;

// The window is created hidden whatever its role, so that it can be given a place, an owner or a
// picture before it is first shown.
Uint32 FlagsFor(Role role) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    switch (role) {
        case Role::Icon:
            flags |= SDL_WINDOW_SKIP_TASKBAR;
            break;
        case Role::Popup:
            flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
            break;
        case Role::Dialog:
        case Role::Normal:
            break;
    }
    return flags;
}

// SDL_SetWindowSize refuses a size below 1, so an empty rectangle gets a 1x1 window while
// Native::bounds keeps the rectangle as given.
int AtLeastOne(int v) {
    return v > 0 ? v : 1;
}

// Takes the oldest text event out of the queue without pumping for new ones. Once taken, the text
// cannot come back through convert as a second key press.
bool NextText(SDL_Event& text) {
    return SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1;
}

// The character a key makes: the text SDL queues behind the key, which
// under some window managers (an input method in between) comes only with
// the next batch of events; else what the key symbol itself says.
unsigned char TextOfKey(const SDL_Keysym& key) {
    SDL_Event text;
    if (NextText(text)) return Latin1Of(text.text.text);
    SDL_PumpEvents();
    if (NextText(text)) return Latin1Of(text.text.text);
    return Latin1OfKey(key.sym, key.mod);
}

}  // namespace

// Starts nothing in SDL itself; the video system must be up before the first window is made.
SdlDisplay::SdlDisplay(SdlOptions options) : options_(options) {}

// The spare popups are not in windows_, so they need a loop of their own, and both loops must run
// before SDL_Quit.
SdlDisplay::~SdlDisplay() {
    if (capture_) SDL_CaptureMouse(SDL_FALSE);
    for (auto& [id, n] : windows_) SDL_DestroyWindow(n.window);
    for (SDL_Window* w : sparePopups_) SDL_DestroyWindow(w);
    // SDL_Quit also closes the session-bus connection SDL opened.
    SDL_Quit();
}

Size SdlDisplay::screenSize() const {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) != 0) return Size{640, 480};
    return Size{r.w, r.h};
}

// The pointer survives other windows being added or erased, but not the erase of its own id.
SdlDisplay::Native* SdlDisplay::find(NativeId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

// 0 means no window of ours, since ids count up from 1. A parked popup also gives 0, as dropWindow
// took out its entry.
NativeId SdlDisplay::idOf(Uint32 sdlWindowId) const {
    auto it = bySdlId_.find(sdlWindowId);
    return it == bySdlId_.end() ? 0 : it->second;
}

// A reused popup comes back sized but still off screen: the left and top of r take effect only
// when setVisible shows it.
SDL_Window* SdlDisplay::makeWindow(Rect r, Role role, std::string_view title) {
    if (role == Role::Popup && options_.reusePopupWindows) return takeSparePopup(r, title);
    const std::string text(title);
    return SDL_CreateWindow(text.c_str(), r.left, r.top, AtLeastOne(r.width()), AtLeastOne(r.height()),
                            FlagsFor(role));
}

// Needs w still alive, to ask SDL for its number. The caller passes the role the window was made
// with, because that decides between parking and destroying.
void SdlDisplay::dropWindow(SDL_Window* w, Role role) {
    if (grabWindow_ == w) grabWindow_ = nullptr;
    bySdlId_.erase(SDL_GetWindowID(w));
    if (role == Role::Popup && options_.reusePopupWindows) {
        parkPopup(w);
    } else {
        SDL_DestroyWindow(w);
    }
}

NativeId SdlDisplay::create(Rect r, Role role, std::string_view title) {
    SDL_Window* w = makeWindow(r, role, title);
    if (!w) return 0;
    const NativeId id = nextId_++;
    windows_[id] = Native{w, role, r};
    // A popup taken from the spares keeps its SDL number, which from here on leads to the new id.
    bySdlId_[SDL_GetWindowID(w)] = id;
    // The first popup then costs no more than the others.
    if (role == Role::Icon && options_.reusePopupWindows && sparePopups_.empty()) {
        // The list is empty here, so this makes and maps a new 1x1 window off screen and stores it
        // for the first popup.
        if (SDL_Window* spare = takeSparePopup(Rect{0, 0, 1, 1}, "")) sparePopups_.push_back(spare);
    }
    return id;
}

// The new window is made before the old one is touched, so a failure leaves the window and its
// role as they were. The id stays the same; only the SDL window behind it changes.
void SdlDisplay::setRole(NativeId id, Role role) {
    Native* n = find(id);
    if (!n || n->role == role) return;
    const char* title = SDL_GetWindowTitle(n->window);
    SDL_Window* w = makeWindow(n->bounds, role, title ? title : "");
    if (!w) return;
    SDL_Window* old = n->window;
    // Read before the old window is hidden, because hiding it passes the focus to another window.
    const bool hadFocus = SDL_GetKeyboardFocus() == old;
    const bool visible = n->visible;
    const Role oldRole = n->role;
    // The old picture stays until the window layer paints the new one.
    SDL_Surface* from = SDL_GetWindowSurface(old);
    SDL_Surface* to = SDL_GetWindowSurface(w);
    if (from && to && from->w == to->w && from->h == to->h) SDL_BlitSurface(from, nullptr, to, nullptr);
    // Must run while n still holds the old window and role, so that the old one is hidden by its
    // own role's rules. It also clears n->visible, without which the setVisible(id, true) below
    // would return early.
    if (visible) setVisible(id, false);
    dropWindow(old, oldRole);
    n->window = w;
    n->role = role;
    n->lastSurface = to;
    // The copied picture is only a stopgap: the next present paints everything, whatever its dirty
    // rectangle says.
    n->surfaceFresh = true;
    bySdlId_[SDL_GetWindowID(w)] = id;
    if (visible) setVisible(id, true);
    if (hadFocus && role != Role::Popup) focus(w);
    // The old grab belonged to the window just dropped, and dropWindow cleared grabWindow_ with
    // it.
    if (capture_ == id) retakeCapture();
}

// Hands out a popup that is already mapped at the parking place, taking the last one parked or
// making one if none waits. The caller owns it until it goes back through parkPopup.
SDL_Window* SdlDisplay::takeSparePopup(Rect r, std::string_view title) {
    const std::string text(title);
    if (!sparePopups_.empty()) {
        SDL_Window* w = sparePopups_.back();
        sparePopups_.pop_back();
        SDL_SetWindowTitle(w, text.c_str());
        SDL_SetWindowSize(w, AtLeastOne(r.width()), AtLeastOne(r.height()));
        return w;
    }
    // It is mapped at once, so it starts at the parking place; at r it would appear before
    // anything was painted.
    SDL_Window* w = SDL_CreateWindow(text.c_str(), kParkX, kParkY, AtLeastOne(r.width()),
                                     AtLeastOne(r.height()), FlagsFor(Role::Popup));
    if (w) mapPopup(w);
    return w;
}

void SdlDisplay::mapPopup(SDL_Window* w) {
    // With no window manager SDL hands the keyboard focus to every window it
    // maps; a popup must not keep it.
    SDL_Window* had = SDL_GetKeyboardFocus();
    SDL_ShowWindow(w);
    // If no window of ours had the focus there is nothing to give back.
    if (had && had != w) focus(had);
}

void SdlDisplay::parkPopup(SDL_Window* w) {
    if (sparePopups_.size() >= kMaxSparePopups) {
        SDL_DestroyWindow(w);
        return;
    }
    // No title: a window list or a search by name no longer finds it.
    SDL_SetWindowTitle(w, "");
    SDL_SetWindowPosition(w, kParkX, kParkY);
    sparePopups_.push_back(w);
}

void SdlDisplay::destroy(NativeId id) {
    Native* n = find(id);
    if (!n) return;
    // Done while the id is still in the table, so capture_ does not go on naming a window that is
    // gone.
    if (capture_ == id) capturePointer(std::nullopt);
    SDL_Window* w = n->window;
    const bool hadFocus = SDL_GetKeyboardFocus() == w;
    const Role role = n->role;
    // Erased before the focus moves on, so neither focusFallback nor keepPopupsOnTop can pick this
    // window. Window and role were copied out above because n ends here.
    windows_.erase(id);
    // This may destroy w; focusFallback afterwards only compares the pointer.
    dropWindow(w, role);
    // With no window manager nobody else gives the focus back.
    if (hadFocus) focusFallback(w);
}

// Size and place are handled apart: going from left 10, right 110 to left 20, right 120 keeps the
// width of 100, so the window only moves and its framebuffer stays valid.
void SdlDisplay::setBounds(NativeId id, Rect r) {
    Native* n = find(id);
    if (!n) return;
    const Rect old = n->bounds;
    n->bounds = r;
    if (r.width() != old.width() || r.height() != old.height()) {
        SDL_SetWindowSize(n->window, AtLeastOne(r.width()), AtLeastOne(r.height()));
        n->surfaceFresh = true;
    }
    // A hidden popup is really mapped off screen, so moving it now would bring it into view. Its
    // new place waits in bounds until setVisible uses it.
    const bool parked = n->role == Role::Popup && options_.reusePopupWindows && !n->visible;
    // SDL waits for the move to be seen; asking for the place it already has
    // would wait in vain.
    if (!parked && (r.left != old.left || r.top != old.top)) SDL_SetWindowPosition(n->window, r.left, r.top);
}

void SdlDisplay::setVisible(NativeId id, bool visible) {
    Native* n = find(id);
    if (!n || n->visible == visible) return;
    n->visible = visible;
    SDL_Window* w = n->window;
    if (n->role == Role::Popup) {
        if (options_.reusePopupWindows) {
            // Showing and hiding a reused popup is only a move; the window stays mapped and the
            // keyboard focus is left alone.
            SDL_SetWindowPosition(w, visible ? n->bounds.left : kParkX, visible ? n->bounds.top : kParkY);
            if (visible) {
                // Other windows may have been raised while this one was parked.
                SDL_RaiseWindow(w);
                SDL_UpdateWindowSurface(w);
            }
        } else if (visible) {
            mapPopup(w);
            keepPopupsOnTop();
        } else {
            SDL_HideWindow(w);
        }
        return;
    }
    if (!visible) {
        // Asked before hiding, since afterwards SDL no longer reports this window. n->visible is
        // already false, so focusFallback passes it over.
        const bool hadFocus = SDL_GetKeyboardFocus() == w;
        SDL_HideWindow(w);
        if (hadFocus) focusFallback(w);
        return;
    }
    if (n->role == Role::Dialog) {
        // Set before the window is shown, so that a window manager knows the owner when the dialog
        // first appears.
        if (SDL_Window* owner = dialogOwner(w)) SDL_SetWindowModalFor(w, owner);
    }
    SDL_ShowWindow(w);
    if (n->role == Role::Dialog) focus(w);
    keepPopupsOnTop();
}

void SdlDisplay::setTitle(NativeId id, std::string_view title) {
    if (Native* n = find(id)) SDL_SetWindowTitle(n->window, std::string(title).c_str());
}

// A hidden window is left alone. Raising anything but a popup would cover the open popups, so they
// are raised again.
void SdlDisplay::raise(NativeId id) {
    Native* n = find(id);
    if (!n || !n->visible) return;
    SDL_RaiseWindow(n->window);
    if (n->role != Role::Popup) keepPopupsOnTop();
}

void SdlDisplay::present(NativeId id, const gdi::Surface& whole, Rect dirty) {
    Native* n = find(id);
    if (!n || whole.empty()) return;
    // After a resize SDL makes a new surface here, so it must be fetched anew each time and
    // compared with the last one.
    SDL_Surface* target = SDL_GetWindowSurface(n->window);
    if (!target) return;
    // A new framebuffer holds none of the earlier picture, so the dirty rectangle is widened to
    // the whole.
    if (target != n->lastSurface || n->surfaceFresh) {
        dirty = Rect{0, 0, whole.width(), whole.height()};
        n->lastSurface = target;
        n->surfaceFresh = false;
    }
    // Clips to both picture and framebuffer, whose sizes may differ. With both 200x300, a dirty
    // rectangle of -5, 10, 50, 400 becomes 0, 10, 50, 300.
    const int left = std::max(dirty.left, 0);
    const int top = std::max(dirty.top, 0);
    const int right = std::min({dirty.right, whole.width(), target->w});
    const int bottom = std::min({dirty.bottom, whole.height(), target->h});
    if (right <= left || bottom <= top) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    // pitch counts bytes and may exceed width times pixel size, so rows are stepped by pitch and
    // columns by BytesPerPixel.
    auto* dst = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(top) * target->pitch +
                left * target->format->BytesPerPixel;
    // The source has four bytes a pixel and its top byte is ignored; SDL converts to whatever
    // format the window uses.
    SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_XRGB8888, whole.row(top) + left,
                      whole.width() * 4, target->format->format, dst, target->pitch);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    const SDL_Rect changed{left, top, right - left, bottom - top};
    SDL_UpdateWindowSurfaceRects(n->window, &changed, 1);
}

void SdlDisplay::focus(SDL_Window* w) {
    // SDL raises the window it focuses.
    SDL_SetWindowInputFocus(w);
    keepPopupsOnTop();
}

// Picks the visible dialog with the highest id, the one created last, or else a visible icon. With
// dialogs 3 and 7 open, 7 gets the focus; with neither kind visible the focus is left as it is.
void SdlDisplay::focusFallback(SDL_Window* except) {
    SDL_Window* dialog = nullptr;
    SDL_Window* icon = nullptr;
    NativeId newest = 0;
    for (const auto& [id, n] : windows_) {
        if (!n.visible || n.window == except) continue;
        if (n.role == Role::Dialog && id > newest) {
            newest = id;
            dialog = n.window;
        } else if (n.role == Role::Icon && !icon) {
            icon = n.window;
        }
    }
    if (SDL_Window* w = dialog ? dialog : icon) focus(w);
}

// The owner is the focused window unless that is a popup or the dialog itself; then a visible icon
// serves, and null leaves the dialog without an owner.
SDL_Window* SdlDisplay::dialogOwner(SDL_Window* dialog) {
    SDL_Window* focused = SDL_GetKeyboardFocus();
    if (focused && focused != dialog) {
        const NativeId id = idOf(SDL_GetWindowID(focused));
        // The test of id comes first because windows_[0] would add an empty entry to the table.
        if (id && windows_[id].role != Role::Popup) return focused;
    }
    for (const auto& [id, n] : windows_)
        if (n.visible && n.role == Role::Icon) return n.window;
    return nullptr;
}

// Several popups are raised in the order of the hash map, which is not the order they were opened
// in.
void SdlDisplay::keepPopupsOnTop() {
    for (const auto& [id, n] : windows_)
        if (n.visible && n.role == Role::Popup) SDL_RaiseWindow(n.window);
}

// Lets go first, so that SDL grabs for the window that has the focus now. If the grab fails,
// grabWindow_ is null and toScreen falls back on capture_.
void SdlDisplay::retakeCapture() {
    SDL_CaptureMouse(SDL_FALSE);
    grabWindow_ = SDL_CaptureMouse(SDL_TRUE) == 0 ? SDL_GetKeyboardFocus() : nullptr;
}

void SdlDisplay::capturePointer(std::optional<NativeId> id) {
    if (!id) {
        capture_.reset();
        grabWindow_ = nullptr;
        SDL_CaptureMouse(SDL_FALSE);
        return;
    }
    Native* n = find(*id);
    // An unknown id changes nothing, and an earlier capture stays in force.
    if (!n) return;
    capture_ = id;
    // SDL grabs for the window with the keyboard focus; the focus event that
    // follows re-takes the grab for the right one.
    if (SDL_GetKeyboardFocus() != n->window && n->role != Role::Popup) focus(n->window);
    // A capturing popup is not focused, so the grab then belongs to another window, which
    // grabWindow_ records for toScreen.
    retakeCapture();
}

// Adds the window's corner to the event's position: with the window at 100, 50 an event at 7, 9
// becomes 107, 59. During a grab the position may be negative, so -5, 3 becomes 95, 53.
bool SdlDisplay::toScreen(Uint32 sdlWindowId, int x, int y, InputEvent& out) const {
    NativeId id = idOf(sdlWindowId);
    // While the pointer is grabbed, events may name no window; they are
    // relative to the grabbing one.
    if (!id && grabWindow_) id = idOf(SDL_GetWindowID(grabWindow_));
    // The last resort, when the grab has no known window. If id is still 0 the lookup fails and
    // the event is dropped.
    if (!id && capture_) id = *capture_;
    auto it = windows_.find(id);
    if (it == windows_.end()) return false;
    out.window = id;
    out.x = it->second.bounds.left + x;
    out.y = it->second.bounds.top + y;
    return true;
}

// Returns nothing both for events dealt with here and for those of no interest; wait then goes on
// to the next one.
std::optional<InputEvent> SdlDisplay::convert(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.kind = InputEvent::Kind::MouseMove;
            // SDL's mouse events carry no modifier keys, so the current state is asked for.
            out.modifiers = ModifiersOf(static_cast<Uint16>(SDL_GetModState()));
            if (!toScreen(e.motion.windowID, e.motion.x, e.motion.y, out)) return std::nullopt;
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    out.button = Button::Left;
                    break;
                case SDL_BUTTON_RIGHT:
                    out.button = Button::Right;
                    break;
                case SDL_BUTTON_MIDDLE:
                    out.button = Button::Middle;
                    break;
                default:
                    return std::nullopt;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            out.kind = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
            out.modifiers = ModifiersOf(static_cast<Uint16>(SDL_GetModState()));
            if (!toScreen(e.button.windowID, e.button.x, e.button.y, out)) return std::nullopt;
            // With no window manager a click focuses nothing by itself.
            Native* n = find(out.window);
            // A click on a popup leaves the keyboard with the window that has it.
            if (down && n && n->role != Role::Popup && SDL_GetKeyboardFocus() != n->window) focus(n->window);
            return out;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            out.window = idOf(e.key.windowID);
            out.virtualKey = VirtualKeyOf(e.key.keysym.sym);
            out.modifiers = ModifiersOf(e.key.keysym.mod);
            if (e.type == SDL_KEYDOWN) {
                // Tried first because TextOfKey takes the oldest queued text, whichever key made
                // it.
                out.character = ControlCharacterOf(e.key.keysym.sym);
                if (!out.character) out.character = TextOfKey(e.key.keysym);
            }
            // A press of é has no key code but has a character, so it passes; its release has
            // neither and is dropped.
            if (!out.virtualKey && !out.character) return std::nullopt;
            return out;
        }
        case SDL_TEXTINPUT:
            // Text without a key of its own (a dead key's accented letter).
            out.kind = InputEvent::Kind::KeyDown;
            out.window = idOf(e.text.windowID);
            out.character = Latin1Of(e.text.text);
            if (!out.character) return std::nullopt;
            return out;
        case SDL_WINDOWEVENT: {
            const NativeId id = idOf(e.window.windowID);
            Native* n = find(id);
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                    // The framebuffer still holds the last picture.
                    if (n && n->lastSurface) SDL_UpdateWindowSurface(n->window);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Resizes that did not come through setBounds are caught here too.
                    if (n) n->surfaceFresh = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // SDL dropped its grab on the focus change.
                    if (capture_) retakeCapture();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (!n) break;
                    // Only a request: the window stays until the window layer calls destroy.
                    out.kind = InputEvent::Kind::CloseRequest;
                    out.window = id;
                    return out;
                default:
                    break;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// The timeout covers the whole call, not each event: with 100 ms, an event swallowed after 30 ms
// leaves 70 ms to wait.
std::optional<InputEvent> SdlDisplay::wait(Milliseconds timeout) {
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        SDL_Event e;
        int got = 0;
        if (timeout == kForever) {
            got = SDL_WaitEvent(&e);
        } else {
            const Uint64 elapsed = SDL_GetTicks64() - start;
            // Once the time is up the queue is still polled, so a timeout of 0 returns input
            // already waiting, and the subtraction cannot wrap below zero.
            got = elapsed >= timeout ? SDL_PollEvent(&e)
                                     : SDL_WaitEventTimeout(&e, static_cast<int>(timeout - elapsed));
        }
        if (!got) return std::nullopt;
        if (auto event = convert(e)) return event;
    }
}

}  // namespace display
