// One entry of an EDICT file, as the dictionary builder reads it.
//
// EDICT lines are `headword [reading] /gloss/gloss/.../` in EUC-JP; a
// kana-only headword has no bracketed reading. "(P)" as a gloss of its own
// marks a common word. The EDICT2 form may list several headwords and
// readings separated by ';', each perhaps tagged "(P)" or "(iK)", and ends
// with an "EntL..." sequence field; the builder keeps the first headword and
// the first reading without their tags and drops the sequence field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicttool {

struct EdictEntry {
    std::string headword;              // EUC-JP
    std::string reading;               // EUC-JP, empty when the line has none
    std::vector<std::string> glosses;  // in line order, without "(P)" and "EntL..."
    bool common = false;               // marked "(P)"
};

// True for EDICT's first line, "　？？？ /.../", which describes the file.
bool IsEdictHeader(std::string_view line);

// The entry of one line (without its line end), or nothing for a line that
// is not in EDICT's form.
std::optional<EdictEntry> ParseEdictLine(std::string_view line);

}  // namespace dicttool
