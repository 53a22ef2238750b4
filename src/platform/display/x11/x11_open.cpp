// Opening the desktop: the checks for an X display at all, the connection
// (with the server's own reason when it refuses), the screen's pixel format,
// the scale, and the display's set-up and shut-down.
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shape.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/x11/desktop_scale.h"
#include "platform/display/x11/x11_display.h"
#include "platform/display/x11/x11_display_impl.h"

namespace display {
namespace {

// An empty variable counts as unset, so callers need only one null test.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// libxcb writes a refusing server's reason ("Authorization required, ...")
// to standard error itself; it is caught here so that it ends up in the one
// line the program prints.
xcb_connection_t* ConnectQuietly(const char* name, int* screen, std::string& said, int& connectErrno) {
    int fds[2];
    int saved = -1;
    // Non-blocking, because nothing reads the pipe until xcb_connect() returns: a write into a
    // full pipe has to fail instead of hanging the program.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        saved = dup(STDERR_FILENO);
        if (saved >= 0) dup2(fds[1], STDERR_FILENO);
    }
    // Cleared first so that 0 afterwards means no system call left a reason; copied right after
    // the connect, before dup2() and close() can change it.
    errno = 0;
    xcb_connection_t* c = xcb_connect(name, screen);
    connectErrno = errno;
    if (saved >= 0) {
        // Standard error is put back before the pipe is read. With both write ends closed, the
        // read ends with what was caught, at most 511 bytes.
        dup2(saved, STDERR_FILENO);
        close(saved);
        close(fds[1]);
        char text[512];
        const ssize_t n = read(fds[0], text, sizeof text - 1);
        close(fds[0]);
        if (n > 0) said.assign(text, static_cast<std::size_t>(n));
        while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
        // Line breaks inside the text become spaces, which keeps the error to one line.
        for (char& ch : said)
            if (ch == '\n') ch = ' ';
    }
    return c;
}

// Whether the host a display name names (none: this machine's socket) is a
// name no lookup finds.
bool HostUnknown(const char* name, std::string& host) {
    char* parsed = nullptr;
    int number = 0, screen = 0;
    if (!xcb_parse_display(name, &parsed, &number, &screen)) return false;
    host = parsed ? parsed : "";
    std::free(parsed);
    if (host.empty() || host == "unix") return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (found) freeaddrinfo(found);
    return result == EAI_NONAME || result == EAI_FAIL || result == EAI_NODATA;
}

std::string Reason(const char* name, int code, const std::string& said, int connectErrno) {
    switch (code) {
        case XCB_CONN_CLOSED_PARSE_ERR:
            return "that is not a display name";
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return "the X server has no such screen";
        case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
            return "out of memory";
        default:
            break;
    }
    if (!said.empty()) return "the X server refused the connection: " + said;
    if (std::string host; HostUnknown(name, host)) return "the host name \"" + host + "\" is not known";
    std::string why = "no X server answers there";
    if (connectErrno != 0) why += std::string(" (") + std::strerror(connectErrno) + ")";
    return why;
}

// What the pixels are sent as: 32 bits per pixel, 0x00RRGGBB, least
// significant byte first (the surfaces' own layout).
bool PixelsFit(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    if (screen->root_depth != 24 && screen->root_depth != 32) return false;
    // Depth and storage size differ: a server may pack depth 24 into 24 bits per pixel, so the
    // format listed for the root's depth must say 32.
    bool bits32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth) bits32 = f.data->bits_per_pixel == 32;
    if (!bits32) return false;
    // The root's visual may be listed under any depth, so all are searched; the colour masks of
    // the one that matches settle the answer.
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                   v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
        }
    }
    return false;
}

// Null when the number is past the last screen. The constructor uses the result unchecked and
// relies on CreateX11Display() having tested the same number.
xcb_screen_t* ScreenOf(xcb_connection_t* c, int number) {
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem && i < number; ++i) xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

// A property's bytes, at most `limit` of them (a bigger one is read only
// that far).
std::vector<std::uint8_t> PropertyBytes(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                        std::uint32_t limit) {
    std::vector<std::uint8_t> out;
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, limit / 4), nullptr);
    if (!reply) return out;
    const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
    const int length = xcb_get_property_value_length(reply);
    if (reply->format == 8 && length > 0) out.assign(data, data + length);
    std::free(reply);
    return out;
}

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// What the desktop publishes of its scale (desktop_scale.h has the order).
int ScaleFromDesktop(xcb_connection_t* c, int screenNumber) {
    constexpr std::uint32_t kResourcesLimit = 1u << 20;  // far beyond any desktop's
    constexpr std::uint32_t kSettingsLimit = 1u << 16;
    ScaleHints hints;
    const xcb_screen_t* first = ScreenOf(c, 0);
    if (first) {
        const auto resources = PropertyBytes(c, first->root, XCB_ATOM_RESOURCE_MANAGER, kResourcesLimit);
        hints.xftDpi =
            XftDpiOf(std::string_view(reinterpret_cast<const char*>(resources.data()), resources.size()));
    }
    if (!hints.xftDpi) {
        const xcb_atom_t selection = Atom(c, "_XSETTINGS_S" + std::to_string(screenNumber));
        const xcb_atom_t settings = Atom(c, "_XSETTINGS_SETTINGS");
        auto* owner = selection
                          ? xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr)
                          : nullptr;
        if (owner && owner->owner && settings)
            hints.xsettings = XSettingsScaleOf(PropertyBytes(c, owner->owner, settings, kSettingsLimit));
        std::free(owner);
    }
    hints.gdkScale = Setting("GDK_SCALE");
    hints.qtScreenScaleFactors = Setting("QT_SCREEN_SCALE_FACTORS");
    hints.qtScaleFactor = Setting("QT_SCALE_FACTOR");
    return DesktopScale(hints);
}

}  // namespace

std::string CanonicalDisplayName(const char* name) {
    // xcb reads DISPLAY itself for an empty name.
    if (!name || !*name) return {};
    char* host = nullptr;
    int number = 0, screen = 0;
    if (!xcb_parse_display(name, &host, &number, &screen)) return name;
    std::string server = host ? host : "";
    std::free(host);
    // The local server by its socket: no host, or "unix".
    if (server == "unix") server.clear();
    return server + ":" + std::to_string(number) + "." + std::to_string(screen);
}

std::unique_ptr<Display> CreateX11Display(std::string* error, X11Options options) {
    const char* name = Setting("DISPLAY");
    if (!name) {
        if (error) {
            *error = Setting("WAYLAND_DISPLAY")
                         ? "a Wayland session without XWayland (DISPLAY is not set); Sunaro shows through "
                           "XWayland"
                         : "no desktop to show on: neither DISPLAY nor WAYLAND_DISPLAY is set";
        }
        return nullptr;
    }
    const std::string where = std::string("cannot open the X display \"") + name + "\": ";
    int screen = 0;
    std::string said;
    int connectErrno = 0;
    xcb_connection_t* c = ConnectQuietly(name, &screen, said, connectErrno);
    if (const int code = xcb_connection_has_error(c); code != 0) {
        if (error) *error = where + Reason(name, code, said, connectErrno);
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_t* s = ScreenOf(c, screen);
    if (!s || !PixelsFit(xcb_get_setup(c), s)) {
        if (error) *error = where + "Sunaro needs a 24-bit true-colour screen";
        xcb_disconnect(c);
        return nullptr;
    }
    const int scale = options.scale >= 1 && options.scale <= 4 ? options.scale : ScaleFromDesktop(c, screen);
    return std::make_unique<X11Display>(c, name, screen, scale, std::max(1, options.clockSpeed));
}

X11Display::X11Display(xcb_connection_t* connection, std::string name, int screen, int scale, int clockSpeed)
    : c_(connection),
      screen_(ScreenOf(connection, screen)),
      screenNumber_(screen),
      scale_(scale),
      clockSpeed_(clockSpeed),
      name_(std::move(name)) {
    real_ = Size{screen_->width_in_pixels, screen_->height_in_pixels};
    xcb_intern_atom_cookie_t* ewmhCookies = xcb_ewmh_init_atoms(c_, &ewmh_);
    const char* names[] = {"WM_DELETE_WINDOW", "WM_STATE", "_MOTIF_WM_HINTS",
                           "_KDE_NET_WM_STATE_SKIP_SWITCHER"};
    constexpr int kNames = static_cast<int>(std::size(names));
    xcb_intern_atom_cookie_t cookies[kNames];
    for (int i = 0; i < kNames; ++i)
        cookies[i] = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    xcb_ewmh_init_atoms_replies(&ewmh_, ewmhCookies, nullptr);
    xcb_atom_t* atoms[] = {&wmDeleteWindow_, &wmState_, &motifHints_, &kdeSkipSwitcher_};
    for (int i = 0; i < kNames; ++i) {
        if (auto* reply = xcb_intern_atom_reply(c_, cookies[i], nullptr)) {
            *atoms[i] = reply->atom;
            std::free(reply);
        }
    }
    gc_ = xcb_generate_id(c_);
    // In the order of the value mask's bits. The foreground is what a window
    // shown before its first picture holds: the button face.
    const std::uint32_t gcValues[] = {0x00C0C0C0, 0};
    xcb_create_gc(c_, gc_, screen_->root, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, gcValues);
    keys_ = xcb_key_symbols_alloc(c_);
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c_, &xcb_shape_id);
    haveShape_ = shape && shape->present;
    shared_ = std::make_unique<SharedPixels>(c_);
    if (scale_ > 1) {
        serverScale_ = std::make_unique<ServerScale>(c_, screen_, scale_);
        // Made once, as large as a window can be, so no picture waits for it
        // (the first popup among them); the server's pages of it cost nothing
        // until drawn. Without RENDER the display magnifies itself.
        if (serverScale_->available())
            serverScale_->source(real_.width / scale_, real_.height / scale_);
        else
            serverScale_.reset();
    }
    maxRequestBytes_ = static_cast<std::size_t>(xcb_get_maximum_request_length(c_)) * 4;
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) host_ = host;
    // Panels coming and going change the work area; a resized root the screen.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, screen_->root, XCB_CW_EVENT_MASK, &rootEvents);
    readWorkArea();
}

X11Display::~X11Display() {
    for (auto& [id, n] : windows_) dropWindow(n, Drop::All);
    if (sparePopup_) dropWindow(*sparePopup_, Drop::All);
    shared_.reset();
    serverScale_.reset();
    if (keys_) xcb_key_symbols_free(keys_);
    xcb_free_gc(c_, gc_);
    xcb_ewmh_connection_wipe(&ewmh_);
    xcb_disconnect(c_);
}

// The division drops a remainder: 1366 screen pixels at scale 3 are 455 program pixels, with one
// screen pixel left over.
Size X11Display::screenSize() const {
    return Size{real_.width / scale_, real_.height / scale_};
}

}  // namespace display
