// Field lengths by the line format's rules: headword to the first space, a
// reading in brackets right after it, the gloss list after the next '/',
// glosses ended by '/', LF or '^', the list ended by LF, CR or '^' after a
// gloss's closing '/'.
#include "field_scan.h"

namespace dicttool {

namespace {

bool OnlyLineEnd(std::string_view rest) {
    return rest.find_first_not_of("\r\n") == std::string_view::npos;
}

}  // namespace

FieldScan ScanFields(std::string_view line) {
    FieldScan scan;
    std::size_t p = line.find(' ');
    scan.headword = p == std::string_view::npos ? line.size() : p;
    if (p == std::string_view::npos) return scan;
    p++;

    if (p < line.size() && line[p] == '[') {
        std::size_t close = line.find(']', p + 1);
        scan.reading = (close == std::string_view::npos ? line.size() : close) - (p + 1);
        if (close == std::string_view::npos) return scan;
        p = close + 1;
    }
    p = line.find('/', p);
    if (p == std::string_view::npos) return scan;
    p++;

    while (p < line.size() && line[p] != '\n' && line[p] != '\r' && line[p] != '^') {
        while (p < line.size() && line[p] == ' ') p++;
        if (p >= line.size()) break;
        std::size_t stop = line.find_first_of("/\n^", p);
        if (stop == std::string_view::npos) stop = line.size();
        if (stop < line.size() && line[stop] == '^') {
            scan.caretCut = true;
            return scan;
        }
        scan.glosses.push_back(stop - p);
        if (stop >= line.size()) return scan;
        p = stop + 1;
    }
    if (p < line.size() && line[p] == '^') scan.caretCut = !OnlyLineEnd(line.substr(p + 1));
    return scan;
}

}  // namespace dicttool
