// A dictionary file cut into lines the way the program reads it: standard
// line reads of at most 511 bytes, so a longer line comes in pieces and
// each piece counts as a line of its own. The pieces are read one at a
// time, so a file of any length takes the memory of one piece.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace dicttool {

inline constexpr int kLineReadSize = 512;         // the program's line buffer
inline constexpr std::size_t kShownLines = 1000;  // lines the program ever picks
// Larger files are refused: no dictionary is that long, and the tool must not
// read on for minutes.
inline constexpr std::uintmax_t kMaxDictionaryBytes = 64u << 20;

struct LinePiece {
    std::string text;    // as read, line end included
    bool ended = false;  // ends with LF
    bool split = false;  // a full 511-byte read that stopped inside a line
};

class LinePieceReader {
public:
    LinePieceReader() = default;
    LinePieceReader(const LinePieceReader&) = delete;
    LinePieceReader& operator=(const LinePieceReader&) = delete;
    ~LinePieceReader();

    // Opens the file at `path`. Only a regular file is read, and it is opened
    // without waiting, so a FIFO or a device in its place is refused rather
    // than waited on or read for ever. False, with the reason, when the file
    // cannot be opened or is not one to read.
    bool Open(const std::string& path, std::string* why);

    // The next piece; false at the end of the file or when a read fails
    // (Error then says why).
    bool Next(LinePiece* piece);

    // Empty, or why reading stopped before the end of the file.
    const std::string& Error() const { return error_; }

private:
    std::FILE* file_ = nullptr;
    std::uintmax_t bytes_ = 0;
    std::string error_;
};

}  // namespace dicttool
