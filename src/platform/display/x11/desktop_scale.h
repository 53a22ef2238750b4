// Where a desktop publishes how large it draws, and the one scale Sunaro
// takes from it. In order, the first that says anything wins:
//   1. Xft.dpi in the X resources (RESOURCE_MANAGER: xrdb, KDE, Xfce);
//   2. the XSETTINGS manager (gnome-settings-daemon, xsettingsd, Xfce's):
//      Gdk/WindowScalingFactor, else Xft/DPI (in 1024ths of a dot per inch);
//   3. GDK_SCALE in the environment;
//   4. QT_SCREEN_SCALE_FACTORS (its first screen's factor), else
//      QT_SCALE_FACTOR.
// A factor f counts as f x 96 dots per inch (ScaleForDpi); nothing at all
// gives 1. Everything here reads outside bytes and trusts none of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace display {

// The scale for a desktop's dots per inch: 2 from 144, 3 from 240, else 1.
int ScaleForDpi(double dpi);

// Xft.dpi of a resource database's text ("name:\tvalue" lines), read in one
// pass; nullopt when it is not there or not a positive number.
std::optional<double> XftDpiOf(std::string_view resources);

// What an _XSETTINGS_SETTINGS property says of the scale; a malformed one
// says nothing from where it stops being well formed.
struct XSettingsScale {
    std::optional<int> windowScalingFactor = std::nullopt;  // Gdk/WindowScalingFactor
    std::optional<double> dpi = std::nullopt;               // Xft/DPI / 1024
};
XSettingsScale XSettingsScaleOf(std::span<const std::uint8_t> property);

struct ScaleHints {
    std::optional<double> xftDpi = std::nullopt;
    XSettingsScale xsettings = {};
    const char* gdkScale = nullptr;              // GDK_SCALE
    const char* qtScreenScaleFactors = nullptr;  // QT_SCREEN_SCALE_FACTORS
    const char* qtScaleFactor = nullptr;         // QT_SCALE_FACTOR
};

// 1 to 4.
int DesktopScale(const ScaleHints& hints);

}  // namespace display
