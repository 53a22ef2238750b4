// The raw lengths of a line's fields, found by the parser's own delimiter
// rules but without its limits: how long each field is before the entry
// record cuts it, and how many glosses the line holds beyond the ten kept.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace dicttool {

struct FieldScan {
    std::size_t headword = 0;
    std::size_t reading = 0;
    std::vector<std::size_t> glosses;  // every gloss the list holds, in order
    bool caretCut = false;             // a '^' ends the list with more text after it
};

FieldScan ScanFields(std::string_view line);

}  // namespace dicttool
