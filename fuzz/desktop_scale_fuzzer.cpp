// What a desktop publishes of its scale, from other programs' bytes: the X
// resources' text and an XSETTINGS property. The first input byte says
// where the one ends and the other begins. Nothing read may give a scale
// outside 1 to 4, a dots-per-inch that is not a positive number, or a
// scaling factor below 1.
#include <cmath>
#include <span>
#include <string_view>

#include "fuzz_input.h"
#include "platform/display/x11/desktop_scale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t split = std::min<std::size_t>(data[0], size - 1);
    const std::vector<char> text = fuzz::AsText(data + 1, split);
    const std::span<const std::uint8_t> property(data + 1 + split, size - 1 - split);

    display::ScaleHints hints;
    hints.xftDpi = display::XftDpiOf(std::string_view(text.data(), split));
    if (hints.xftDpi) FUZZ_CHECK(std::isfinite(*hints.xftDpi) && *hints.xftDpi > 0);
    hints.xsettings = display::XSettingsScaleOf(property);
    if (hints.xsettings.windowScalingFactor) FUZZ_CHECK(*hints.xsettings.windowScalingFactor >= 1);
    if (hints.xsettings.dpi) FUZZ_CHECK(*hints.xsettings.dpi > 0);
    hints.gdkScale = text.data();
    hints.qtScreenScaleFactors = text.data();
    hints.qtScaleFactor = text.data();
    const int scale = display::DesktopScale(hints);
    FUZZ_CHECK(scale >= 1 && scale <= 4);
    hints.xftDpi.reset();
    hints.xsettings = {};
    const int fromText = display::DesktopScale(hints);
    FUZZ_CHECK(fromText >= 1 && fromText <= 4);
    return 0;
}
