// The clipboard on X: the text the program offers is owned as the CLIPBOARD
// and the PRIMARY selection by a hidden window of its own, and handed to
// every program that asks for it, as UTF8_STRING, as STRING (ISO 8859-1,
// when every character has a form there), as TEXT (STRING when it can, else
// UTF8_STRING), with TARGETS and TIMESTAMP, which the conventions between
// clients ask of every owner. An answer bigger than one request goes out in pieces (INCR), each
// when the requestor has taken the one before. The selections stay the
// program's until it offers other text, another program takes them, or the
// connection ends.
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/x11_display_impl.h"

namespace display {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kResponseMask = 0x7F;  // without the sent-by-a-client bit
// The largest piece of an answer sent at once; a bigger answer goes in
// pieces. Far below any server's request limit, and small enough that no
// requestor is handed megabytes in one property.
constexpr std::size_t kLargestPiece = 64 * 1024;
// Pieced answers under way at once, and how long one may wait for its
// requestor before it is given up (a requestor that went away without
// taking the rest).
constexpr std::size_t kMostTransfers = 8;
constexpr auto kTransferPatience = std::chrono::seconds(10);
// How long the server may take to stamp the time of taking the selections.
constexpr int kServerTimeWaitMs = 2000;

// The text in ISO 8859-1, or nothing when a character has no form there.
std::optional<std::string> Latin1Of(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            out += static_cast<char>(((b & 0x03) << 6) | (next & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

xcb_atom_t AtomReply(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    auto* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

bool X11Display::makeSelectionWindow() {
    if (selectionWindow_) return true;
    const char* names[] = {"CLIPBOARD", "TARGETS", "TEXT", "INCR", "TIMESTAMP"};
    xcb_atom_t* atoms[] = {&clipboardAtom_, &targetsAtom_, &textAtom_, &incrAtom_, &timestampAtom_};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    bool all = true;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        *atoms[i] = AtomReply(c_, cookies[i]);
        all = all && *atoms[i] != XCB_ATOM_NONE;
    }
    if (!all) return false;
    selectionWindow_ = xcb_generate_id(c_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, 0, selectionWindow_, screen_->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    return true;
}

// The server's time now, as the conventions want a selection taken at: a
// change of a property of the window's own is stamped with it. Events that
// come meanwhile wait their turn.
xcb_timestamp_t X11Display::serverTime() {
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, selectionWindow_, timestampAtom_, XCB_ATOM_INTEGER, 32, 0,
                        nullptr);
    xcb_flush(c_);
    const auto until = Clock::now() + std::chrono::milliseconds(kServerTimeWaitMs);
    for (;;) {
        xcb_generic_event_t* e = xcb_poll_for_event(c_);
        if (!e) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (xcb_connection_has_error(c_) || left <= 0) return XCB_CURRENT_TIME;
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left));
            continue;
        }
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if ((e->response_type & kResponseMask) == XCB_PROPERTY_NOTIFY && p->window == selectionWindow_ &&
            p->atom == timestampAtom_) {
            const xcb_timestamp_t time = p->time;
            std::free(e);
            return time;
        }
        if (auto converted = convert(e)) ready_.push_back(*converted);
        std::free(e);
    }
}

void X11Display::offerClipboardText(std::string_view utf8) {
    clipboardText_ = utf8;
    if (lost_) return;
    if (utf8.empty()) {
        if (ownsClipboard_) xcb_set_selection_owner(c_, XCB_NONE, clipboardAtom_, XCB_CURRENT_TIME);
        if (ownsPrimary_) xcb_set_selection_owner(c_, XCB_NONE, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        ownsClipboard_ = ownsPrimary_ = false;
        return;
    }
    if (!makeSelectionWindow()) return;
    const xcb_atom_t selections[] = {clipboardAtom_, XCB_ATOM_PRIMARY};
    selectionTime_ = serverTime();
    xcb_get_selection_owner_cookie_t owners[std::size(selections)];
    for (std::size_t i = 0; i < std::size(selections); ++i) {
        xcb_set_selection_owner(c_, selectionWindow_, selections[i], selectionTime_);
        owners[i] = xcb_get_selection_owner(c_, selections[i]);
    }
    bool owns[std::size(selections)] = {};
    for (std::size_t i = 0; i < std::size(selections); ++i) {
        auto* reply = xcb_get_selection_owner_reply(c_, owners[i], nullptr);
        owns[i] = reply && reply->owner == selectionWindow_;
        std::free(reply);
    }
    ownsClipboard_ = owns[0];
    ownsPrimary_ = owns[1];
}

bool X11Display::clipboardOffered() const {
    return ownsClipboard_ && !lost_ && !clipboardText_.empty();
}

bool X11Display::answerSelection(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t target) {
    const std::optional<std::string> latin1 = Latin1Of(clipboardText_);
    if (target == targetsAtom_) {
        std::vector<xcb_atom_t> targets = {targetsAtom_, timestampAtom_, ewmh_.UTF8_STRING, textAtom_};
        if (latin1) targets.push_back(XCB_ATOM_STRING);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(targets.size()), targets.data());
        return true;
    }
    if (target == timestampAtom_) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &selectionTime_);
        return true;
    }
    if (target == ewmh_.UTF8_STRING || (target == textAtom_ && !latin1))
        return sendSelectionText(requestor, property, ewmh_.UTF8_STRING, clipboardText_);
    if ((target == XCB_ATOM_STRING || target == textAtom_) && latin1)
        return sendSelectionText(requestor, property, XCB_ATOM_STRING, *latin1);
    return false;  // MULTIPLE and the rest are refused
}

bool X11Display::sendSelectionText(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                                   std::string data) {
    const std::size_t piece = std::min(kLargestPiece, maxRequestBytes_ - 64);
    if (data.size() <= piece) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            static_cast<std::uint32_t>(data.size()), data.data());
        return true;
    }
    if (transfers_.size() >= kMostTransfers) return false;
    // The requestor's deletions of the property say when to send each piece.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &events);
    const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(data.size(), 0xFFFFFFFFu));
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, incrAtom_, 32, 1, &size);
    transfers_.push_back(Transfer{requestor, property, type, std::move(data), 0, false, Clock::now()});
    return true;
}

void X11Display::dropStaleTransfers() {
    const auto now = Clock::now();
    std::erase_if(transfers_, [&](const Transfer& t) { return now - t.lastActive > kTransferPatience; });
}

std::optional<InputEvent> X11Display::onSelectionRequest(const xcb_selection_request_event_t& r) {
    dropStaleTransfers();
    // A requestor of the oldest conventions names no property: the target
    // is the property then.
    const xcb_atom_t property = r.property == XCB_NONE ? r.target : r.property;
    const bool owned = r.owner == selectionWindow_ && ((r.selection == clipboardAtom_ && ownsClipboard_) ||
                                                       (r.selection == XCB_ATOM_PRIMARY && ownsPrimary_));
    // A request from before the selection was taken asks for what was then.
    const bool inTime = r.time == XCB_CURRENT_TIME || selectionTime_ == XCB_CURRENT_TIME ||
                        static_cast<std::int32_t>(r.time - selectionTime_) >= 0;
    const bool answered = owned && inTime && answerSelection(r.requestor, property, r.target);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = r.time;
    notify.requestor = r.requestor;
    notify.selection = r.selection;
    notify.target = r.target;
    notify.property = answered ? property : xcb_atom_t{XCB_NONE};
    xcb_send_event(c_, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    return std::nullopt;
}

std::optional<InputEvent> X11Display::onSelectionClear(const xcb_selection_clear_event_t& e) {
    // Another program took the selection: its text is pasted from now on.
    if (e.owner != selectionWindow_) return std::nullopt;
    if (e.selection == clipboardAtom_) ownsClipboard_ = false;
    if (e.selection == XCB_ATOM_PRIMARY) ownsPrimary_ = false;
    return std::nullopt;
}

std::optional<InputEvent> X11Display::onTransferProperty(const xcb_property_notify_event_t& p) {
    if (p.state != XCB_PROPERTY_DELETE || transfers_.empty()) return std::nullopt;
    dropStaleTransfers();
    auto t = std::find_if(transfers_.begin(), transfers_.end(),
                          [&](const Transfer& x) { return x.requestor == p.window && x.property == p.atom; });
    if (t == transfers_.end()) return std::nullopt;
    const std::size_t piece = std::min({kLargestPiece, maxRequestBytes_ - 64, t->data.size() - t->sent});
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, t->requestor, t->property, t->type, 8,
                        static_cast<std::uint32_t>(piece), t->data.data() + t->sent);
    if (t->done) {
        // The empty piece went out: the answer is complete.
        const xcb_window_t requestor = t->requestor;
        transfers_.erase(t);
        const bool more = std::any_of(transfers_.begin(), transfers_.end(),
                                      [&](const Transfer& x) { return x.requestor == requestor; });
        const std::uint32_t none = 0;
        if (!more) xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &none);
        return std::nullopt;
    }
    t->sent += piece;
    t->done = t->sent == t->data.size();
    t->lastActive = Clock::now();
    return std::nullopt;
}

}  // namespace display
