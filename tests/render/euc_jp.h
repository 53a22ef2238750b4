// Test helpers for Japanese text: UTF-8 to EUC-JP that fails the test when
// it cannot convert, and the kanji of the Jouyou list files (UTF-8, '#' lines
// are comments).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render_test {

// The EUC-JP text; fails the calling test when the text cannot be converted.
std::string EucJp(std::string_view utf8);
// Each character of the file's non-comment lines, as UTF-8.
std::vector<std::string> ReadKanjiList(const std::string& path);

}  // namespace render_test
