// One name per X server and screen, whatever DISPLAY's spelling: the one
// Sunaro per display is kept by it.
#include <gtest/gtest.h>

#include "platform/display/x11/x11_display.h"

namespace display {
namespace {

TEST(CanonicalDisplayName, OneSpellingPerServerAndScreen) {
    struct Case {
        const char* name;
        const char* canonical;
    };
    for (const Case& c :
         {Case{":73", ":73.0"}, Case{":073", ":73.0"}, Case{":+73", ":73.0"}, Case{"unix:73", ":73.0"},
          Case{"unix:073.0", ":73.0"}, Case{":73.1", ":73.1"}, Case{"host.example:5", "host.example:5.0"},
          Case{"host.example:5.2", "host.example:5.2"}, Case{"not a display", "not a display"},
          Case{"", ""}}) {
        EXPECT_EQ(CanonicalDisplayName(c.name), c.canonical) << c.name;
    }
    EXPECT_EQ(CanonicalDisplayName(nullptr), "");
}

}  // namespace
}  // namespace display
