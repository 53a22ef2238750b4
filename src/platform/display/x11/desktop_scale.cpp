/*
 * Turns what a desktop says about its drawing size into one whole-number scale from 1 to 4. The
 * parsers take raw resource text, environment strings and a binary settings property, and give an
 * empty result for what they cannot read. DesktopScale then takes the first hint that holds a
 * value, so an unreadable hint gives way to the next. Nothing is kept between calls.
 */
#include "platform/display/x11/desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace display {
namespace {

constexpr double kBaseDpi = 96;

// A number at the start of `text` (after blanks), up to 31 characters of
// it; nullopt unless it is positive and finite.
std::optional<double> PositiveNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // strtod needs a terminated string, which a view does not promise; copying at most 31
    // characters into 32 zeroed ones leaves the terminator.
    char digits[32] = {};
    const std::size_t n = std::min(text.size(), sizeof digits - 1);
    std::memcpy(digits, text.data(), n);
    char* end = nullptr;
    const double value = std::strtod(digits, &end);
    // strtod also accepts "inf" and "nan", hence the finite test. Text after the number is
    // ignored: "2x" gives 2.
    if (end == digits || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

// The first factor of QT_SCREEN_SCALE_FACTORS: "2;1" or "eDP-1=2;HDMI-1=1".
std::optional<double> FirstScreenFactor(std::string_view factors) {
    // Cutting at ';' comes first, so that in "2;HDMI-1=1" the '=' of the second screen is not
    // taken for the first's.
    factors = factors.substr(0, factors.find(';'));
    if (const auto eq = factors.find('='); eq != std::string_view::npos) factors.remove_prefix(eq + 1);
    return PositiveNumber(factors);
}

// 1.25 makes 120 dpi and gives 1; 1.5 makes 144 and gives 2; 2.5 makes 240 and gives 3.
int ScaleForFactor(double factor) {
    return ScaleForDpi(factor * kBaseDpi);
}

// A reader of the property's fields in its own byte order, that fails for
// good at the first field past its end.
class Fields {
public:
    explicit Fields(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    void setBigEndian(bool big) { big_ = big; }
    std::uint32_t card(std::size_t size) {
        // at_ never passes the end, so the subtraction cannot wrap, as at_ + size could for a huge
        // size.
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return 0;
        }
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The most significant byte goes in first: bytes 01 02 read as 0x0102 big-endian and
            // 0x0201 little-endian.
            const std::uint32_t byte = bytes_[at_ + (big_ ? i : size - 1 - i)];
            v = (v << 8) | byte;
        }
        at_ += size;
        return v;
    }
    // The view points into the property's own bytes and lasts no longer than they do.
    std::string_view text(std::size_t size) {
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return {};
        }
        std::string_view t(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return t;
    }
    // Text and its padding to four bytes.
    std::string_view paddedText(std::size_t size) {
        const std::string_view t = text(size);
        // Five bytes skip 3 more; the outer remainder makes a multiple of four skip 0, not 4.
        skip((4 - size % 4) % 4);
        return t;
    }
    void skip(std::size_t size) { text(size); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool big_ = false;
    bool ok_ = true;
};

}  // namespace

int ScaleForDpi(double dpi) {
    if (dpi >= 240) return 3;
    if (dpi >= 144) return 2;
    return 1;
}

std::optional<double> XftDpiOf(std::string_view resources) {
    constexpr std::string_view kName = "Xft.dpi";
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        std::string_view line = resources.substr(0, end);
        // The line is consumed before any continue below, so every pass shortens the text and the
        // loop ends.
        resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.substr(0, kName.size()) != kName) continue;
        line.remove_prefix(kName.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // A longer name that merely begins with Xft.dpi is passed over here, as no colon follows.
        if (line.empty() || line.front() != ':') continue;
        return PositiveNumber(line.substr(1));
    }
    return std::nullopt;
}

XSettingsScale XSettingsScaleOf(std::span<const std::uint8_t> property) {
    enum Type : std::uint32_t { kInteger = 0, kString = 1, kColour = 2 };
    XSettingsScale out;
    Fields f(property);
    // A single byte reads alike in either order, so this is readable before the order is known.
    const std::uint32_t order = f.card(1);
    if (!f.ok() || order > 1) return out;
    f.setBigEndian(order == 1);
    f.skip(3);
    f.card(4);  // serial
    const std::uint32_t count = f.card(4);
    // The count is the property's own claim; ok() ends the loop once the bytes run out, however
    // large it is.
    for (std::uint32_t i = 0; i < count && f.ok(); ++i) {
        const std::uint32_t type = f.card(1);
        f.skip(1);
        const std::string_view name = f.paddedText(f.card(2));
        f.card(4);  // last change
        if (type == kInteger) {
            const auto value = static_cast<std::int32_t>(f.card(4));
            // A failed read returns 0 like a real zero, so only ok() tells them apart.
            if (!f.ok()) break;
            if (name == "Gdk/WindowScalingFactor" && value > 0) out.windowScalingFactor = value;
            if (name == "Xft/DPI" && value > 0) out.dpi = value / 1024.0;
        } else if (type == kString) {
            f.paddedText(f.card(4));
        } else if (type == kColour) {
            f.skip(8);
        } else {
            // The length of an unknown type's value is unknown, so the next setting cannot be
            // found; what was read before stays.
            break;
        }
    }
    return out;
}

int DesktopScale(const ScaleHints& hints) {
    int scale = 1;
    if (hints.xftDpi) {
        scale = ScaleForDpi(*hints.xftDpi);
    } else if (hints.xsettings.windowScalingFactor) {
        scale = *hints.xsettings.windowScalingFactor;
    } else if (hints.xsettings.dpi) {
        scale = ScaleForDpi(*hints.xsettings.dpi);
    } else if (auto gdk = hints.gdkScale ? PositiveNumber(hints.gdkScale) : std::nullopt) {
        // Limited before the cast, since a double too large for int has no defined conversion.
        // Fractions are cut: 1.9 gives 1, and 0.5 gives 0, which the clamp lifts to 1.
        scale = static_cast<int>(std::min(*gdk, 4.0));
    } else if (auto screen = hints.qtScreenScaleFactors ? FirstScreenFactor(hints.qtScreenScaleFactors)
                                                        : std::nullopt) {
        scale = ScaleForFactor(*screen);
    } else if (auto qt = hints.qtScaleFactor ? PositiveNumber(hints.qtScaleFactor) : std::nullopt) {
        scale = ScaleForFactor(*qt);
    }
    return std::clamp(scale, 1, 4);
}

}  // namespace display
