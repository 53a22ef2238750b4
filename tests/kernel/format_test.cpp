/*
 * Checks the printf-style formatter in its two forms: wsprintf, which is given no buffer size and
 * stops at a fixed limit, and wsnprintf, which stops at the size it is given. Both return the
 * number of characters stored, without the terminator.
 */
#include "platform/kernel/format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

template <class... Args>
std::string Formatted(const char* format, Args... args) {
    char buffer[256];
    // The cases hand their formats through here; each is a literal at its call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    int n = wsprintf(buffer, format, args...);
#pragma GCC diagnostic pop
    EXPECT_EQ(n, static_cast<int>(std::strlen(buffer))) << format;
    return buffer;
}

TEST(Format, TheProgramsFormats) {
    EXPECT_EQ(Formatted("%d", -1), "-1");
    EXPECT_EQ(Formatted("%d", -2147483647 - 1), "-2147483648");
    EXPECT_EQ(Formatted("%u", 65535u), "65535");
    EXPECT_EQ(Formatted("%s", "Kanji"), "Kanji");
    EXPECT_EQ(Formatted("%s/%s", "/home/u", "sunaro.ini"), "/home/u/sunaro.ini");
    EXPECT_EQ(Formatted("%d.%d", 1, 0), "1.0");
    EXPECT_EQ(Formatted("%d. %s", 10, "to eat"), "10. to eat");
    EXPECT_EQ(Formatted("Area Reg Failed."), "Area Reg Failed.");
}

TEST(Format, FlagsWidthsAndOddConversions) {
    // The minus sign counts towards the width and goes before the zeros, so -5 in "%04d" is
    // "-005". Left alignment overrides zero padding: "%-03d" pads with blanks.
    EXPECT_EQ(Formatted("%5d|%-4d|%03d|%-03d|%04d", 42, 7, 5, 5, -5), "   42|7   |005|5  |-005");
    EXPECT_EQ(Formatted("%x|%X|%c|%%|%ld|%3s", 255, 255, 'z', 9, "ab"), "ff|FF|z|%|9| ab");
    EXPECT_EQ(Formatted("%s", static_cast<const char*>(nullptr)), "(null)");
    EXPECT_EQ(Formatted("50%q done %"), "50%q done %");
}

TEST(Format, BoundedFormCutsAndTerminates) {
    char buffer[16];
    std::memset(buffer, 'z', sizeof buffer);
    // The full text has 11 characters. The result is the 7 that were stored, not the 11 that
    // standard snprintf would return.
    EXPECT_EQ(wsnprintf(buffer, 8, "%s/%s", "folder", "file"), 7);
    EXPECT_STREQ(buffer, "folder/");
    EXPECT_EQ(buffer[8], 'z');
    EXPECT_EQ(wsnprintf(buffer, 1, "%d", 123), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'q';
    EXPECT_EQ(wsnprintf(buffer, 0, "%d", 123), 0);
    EXPECT_EQ(buffer[0], 'q') << "a buffer of size 0 is not touched";
}

TEST(Format, UnboundedFormStopsAtThePlatformLimit) {
    std::string huge(5000, 'a');
    char buffer[kFormatLimit + 16];
    // The buffer is 16 bytes longer than the limit and filled with a marker, so a write past the
    // limit would show.
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(wsprintf(buffer, "%s", huge.c_str()), kFormatLimit - 1);
    EXPECT_EQ(buffer[kFormatLimit - 1], '\0');
    EXPECT_EQ(buffer[kFormatLimit], 'z');
}

}  // namespace
