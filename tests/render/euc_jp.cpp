// UTF-8 to EUC-JP for tests, through glibc's iconv.
#include "render/euc_jp.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>

namespace render_test {

std::optional<std::string> ToEucJp(std::string_view utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(utf8);
    std::string out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string EucJp(std::string_view utf8) {
    auto converted = ToEucJp(utf8);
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
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            kanji.push_back(line.substr(i, length));
            i += length;
        }
    }
    return kanji;
}

}  // namespace render_test
