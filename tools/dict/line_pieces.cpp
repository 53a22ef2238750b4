// Reading a dictionary file with the program's own line reads.
#include "line_pieces.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_read.h"

namespace dicttool {

LinePieceReader::~LinePieceReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LinePieceReader::Open(const std::string& path, std::string* why) {
    int fd = OpenForReading(path, kMaxDictionaryBytes, "a dictionary", why);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "rb");
    if (file_ != nullptr) return true;
    *why = std::strerror(errno);
    ::close(fd);
    return false;
}

bool LinePieceReader::Next(LinePiece* piece) {
    if (file_ == nullptr || !error_.empty()) return false;
    char buffer[kLineReadSize];
    if (std::fgets(buffer, sizeof(buffer), file_) == nullptr) {
        if (std::ferror(file_)) error_ = std::strerror(errno);
        return false;
    }
    // fgets stops at LF; a NUL byte inside the line ends the text early, as
    // it does for the program.
    piece->text = buffer;
    piece->ended = !piece->text.empty() && piece->text.back() == '\n';
    piece->split = false;
    if (!piece->ended && piece->text.size() == kLineReadSize - 1) {
        int next = std::fgetc(file_);
        piece->split = next != EOF;
        if (piece->split) std::ungetc(next, file_);
    }
    // The file may grow while it is read.
    off_t at = ::ftello(file_);
    if (at > 0) bytes_ = static_cast<std::uintmax_t>(at);
    if (bytes_ > kMaxDictionaryBytes) {
        error_ = TooLarge(kMaxDictionaryBytes, "a dictionary");
        return false;
    }
    return true;
}

}  // namespace dicttool
