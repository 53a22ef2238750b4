// Where the scale comes from when no option or setting names it: the X
// resources' Xft.dpi, the XSETTINGS manager, then the GTK and Qt variables,
// each read without trusting its bytes.
#include "platform/display/x11/desktop_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace display {
namespace {

// Checks each step from raw desktop hints to one whole-number scale. XftDpiOf gets resource text,
// and XSettingsScaleOf gets byte arrays that the Settings builder lays out in the property's
// format, sound or deliberately broken. An empty optional among the expected values means that the
// source said nothing. The last table hands DesktopScale ready-made hints, so precedence and
// rounding are checked apart from the parsing.
TEST(XftDpi, FoundOnItsOwnLineOnly) {
    struct Case {
        const char* resources;
        std::optional<double> dpi;
    };
    // Blanks around the name are accepted and so is a fraction, but the value must be a positive
    // number on the same line: "Xft.dpi:\n144\n" gives nothing. Neither a longer name nor "*dpi"
    // matches.
    for (const Case& c :
         {Case{"Xft.dpi:\t192\n", 192}, Case{"*background:\tgrey\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
          Case{"Xft.dpi :  120.5", 120.5}, Case{"  Xft.dpi:\t96", 96}, Case{"Xft.dpix:\t192\n", {}},
          Case{"XXft.dpi:\t192\n", {}}, Case{"*dpi:\t192\n", {}}, Case{"Xft.dpi:\tlarge\n", {}},
          Case{"Xft.dpi:\t-192\n", {}}, Case{"Xft.dpi:\n144\n", {}}, Case{"", {}}}) {
        EXPECT_EQ(XftDpiOf(c.resources), c.dpi) << c.resources;
    }
}

// An _XSETTINGS_SETTINGS property, built in either byte order.
class Settings {
public:
    // The count is written as given and not compared with the settings added later, so a test can
    // claim 1000 and supply one. The header takes twelve bytes: the byte order with three zeros,
    // the serial, the count.
    explicit Settings(bool bigEndian, std::uint32_t count) : big_(bigEndian) {
        bytes_ = {static_cast<std::uint8_t>(big_ ? 1 : 0), 0, 0, 0};
        card(4, 7);  // serial
        card(4, count);
    }
    Settings& integer(const std::string& name, std::int32_t value) {
        head(0, name);
        card(4, static_cast<std::uint32_t>(value));
        return *this;
    }
    Settings& text(const std::string& name, const std::string& value) {
        head(1, name);
        card(4, static_cast<std::uint32_t>(value.size()));
        padded(value);
        return *this;
    }
    Settings& colour(const std::string& name) {
        head(2, name);
        for (int i = 0; i < 4; ++i) card(2, 0xFFFF);
        return *this;
    }
    std::vector<std::uint8_t> bytes(std::size_t cut = 0) const {
        return {bytes_.begin(), bytes_.end() - static_cast<std::ptrdiff_t>(cut)};
    }

private:
    void card(int size, std::uint32_t v) {
        for (int i = 0; i < size; ++i) {
            // A four-byte 7 is shifted by 24, 16, 8 and 0 to give 0 0 0 7 in big-endian order, and
            // by 0, 8, 16 and 24 to give 7 0 0 0 otherwise.
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    void padded(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        // The seven bytes of "Xft/DPI" gain one zero. The outer remainder keeps a length that is
        // already a multiple of four from gaining four more.
        bytes_.resize(bytes_.size() + (4 - s.size() % 4) % 4, 0);
    }
    void head(std::uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        card(2, static_cast<std::uint32_t>(name.size()));
        padded(name);
        card(4, 1);  // last change
    }
    bool big_;
    std::vector<std::uint8_t> bytes_;
};

TEST(XSettings, ScaleAndDpiAmongOtherSettingsInBothByteOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "most significant byte first" : "least significant byte first");
        const auto bytes = Settings(big, 4)
                               .text("Net/ThemeName", "Adwaita")
                               .colour("Gtk/Colour")
                               .integer("Gdk/WindowScalingFactor", 2)
                               .integer("Xft/DPI", 192 * 1024)
                               .bytes();
        const XSettingsScale got = XSettingsScaleOf(bytes);
        EXPECT_EQ(got.windowScalingFactor, 2);
        EXPECT_EQ(got.dpi, 192.0);
    }
}

TEST(XSettings, MalformedPropertiesSayNothingBeyondWhereTheyBreak) {
    // The chained calls return a reference to a temporary, so the result is copied into an object
    // that outlives this statement.
    const Settings good =
        Settings(false, 2).integer("Xft/DPI", 144 * 1024).integer("Gdk/WindowScalingFactor", 3);
    // The first setting's type byte comes after the twelve of the header.
    std::vector<std::uint8_t> unknownType =
        Settings(false, 2).colour("x").integer("Xft/DPI", 96 * 1024).bytes();
    // The length of an unknown type's value can't be known, so the walk can't step over it and the
    // sound Xft/DPI behind it stays unread.
    unknownType[12] = 9;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::optional<int> factor;
        std::optional<double> dpi;
    };
    // What was read before the break still counts: cutting two bytes leaves half of the scaling
    // factor, which is dropped, while the DPI ahead of it stays 144.
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"an unknown byte order", {2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {}, {}},
        {"cut inside the last value", good.bytes(2), {}, 144.0},
        {"more settings counted than there are",
         Settings(false, 1000).integer("Xft/DPI", 96 * 1024).bytes(),
         {},
         96.0},
        {"a name running past the end",
         {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'G', 'd', 'k', '/'},
         {},
         {}},
        {"an unknown type stops the walk", unknownType, {}, {}},
        {"a scaling factor of 0 or less",
         Settings(false, 1).integer("Gdk/WindowScalingFactor", -2).bytes(),
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XSettingsScale got = XSettingsScaleOf(c.bytes);
        EXPECT_EQ(got.windowScalingFactor, c.factor);
        EXPECT_EQ(got.dpi, c.dpi);
    }
}

TEST(DesktopScale, TheFirstSourceThatSaysAnythingWins) {
    struct Case {
        const char* what;
        ScaleHints hints;
        int scale;
    };
    // A source wins by being present, not by being larger: an Xft.dpi of 96 gives 1 even against a
    // scaling factor of 2. Text that is no number counts as absent. Fractions go to the nearest
    // whole scale, 2.5 to 3 and 1.25 to 1, and "1e30" must be limited to 4 before it becomes an
    // int.
    const Case cases[] = {
        {"nothing at all", {}, 1},
        {"Xft.dpi", {.xftDpi = 192}, 2},
        {"Xft.dpi over XSETTINGS", {.xftDpi = 96, .xsettings = {.windowScalingFactor = 2}}, 1},
        {"XSETTINGS' scaling factor", {.xsettings = {.windowScalingFactor = 2, .dpi = 96}}, 2},
        {"XSETTINGS' DPI", {.xsettings = {.dpi = 240}}, 3},
        {"XSETTINGS over GDK_SCALE", {.xsettings = {.dpi = 96}, .gdkScale = "2"}, 1},
        {"GDK_SCALE", {.gdkScale = "2"}, 2},
        {"GDK_SCALE beyond 4", {.gdkScale = "8"}, 4},
        {"GDK_SCALE beyond any int", {.gdkScale = "1e30"}, 4},
        {"GDK_SCALE not a number, then Qt", {.gdkScale = "big", .qtScaleFactor = "2"}, 2},
        {"GDK_SCALE over Qt", {.gdkScale = "1", .qtScreenScaleFactors = "2"}, 1},
        {"QT_SCREEN_SCALE_FACTORS by name", {.qtScreenScaleFactors = "eDP-1=2;HDMI-1=1"}, 2},
        {"QT_SCREEN_SCALE_FACTORS by order", {.qtScreenScaleFactors = "1.5;1"}, 2},
        {"QT_SCREEN_SCALE_FACTORS over QT_SCALE_FACTOR",
         {.qtScreenScaleFactors = "1", .qtScaleFactor = "3"},
         1},
        {"QT_SCALE_FACTOR", {.qtScaleFactor = "2.5"}, 3},
        {"QT_SCALE_FACTOR of 1.25", {.qtScaleFactor = "1.25"}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopScale(c.hints), c.scale) << c.what;
}

}  // namespace
}  // namespace display
