// Reading a dictionary file with the program's own line reads.
#include "line_pieces.h"

#include <cstdio>

namespace dicttool {

std::optional<std::vector<LinePiece>> ReadLinePieces(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;

    std::vector<LinePiece> pieces;
    char buffer[kLineReadSize];
    while (std::fgets(buffer, sizeof(buffer), file) != nullptr) {
        LinePiece piece;
        // fgets stops at LF; a NUL byte inside the line ends the text early,
        // as it does for the program.
        piece.text = buffer;
        piece.ended = !piece.text.empty() && piece.text.back() == '\n';
        if (!piece.ended && piece.text.size() == kLineReadSize - 1) {
            int next = std::fgetc(file);
            piece.split = next != EOF;
            if (piece.split) std::ungetc(next, file);
        }
        pieces.push_back(std::move(piece));
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return pieces;
}

}  // namespace dicttool
