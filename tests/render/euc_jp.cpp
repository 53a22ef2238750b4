/*
 * Converts UTF-8 text to EUC-JP, recording a test failure when that is impossible, and splits a
 * list file into its single characters.
 */
#include "render/euc_jp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "euc_convert/euc_convert.h"

namespace render_test {

std::string EucJp(std::string_view utf8) {
    auto converted = euc::Utf8ToEucJp(utf8);
    // ASSERT_TRUE needs a void function, so the failure is recorded and the caller goes on with an
    // empty string.
    EXPECT_TRUE(converted.has_value()) << "no EUC-JP form for " << utf8;
    return converted.value_or(std::string());
}

std::vector<std::string> ReadKanjiList(const std::string& path) {
    std::vector<std::string> kanji;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        for (size_t i = 0; i < line.size();) {
            const unsigned char lead = static_cast<unsigned char>(line[i]);
            // The lead byte gives the length: 0xE6 lies between 0xE0 and 0xEF, so three bytes are
            // taken.
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            kanji.push_back(line.substr(i, length));
            i += length;
        }
    }
    return kanji;
}

}  // namespace render_test
