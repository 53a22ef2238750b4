// Reading a dictionary file with the program's own line reads.
#include "line_pieces.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dicttool {

namespace {

std::string TooLarge() {
    return "larger than " + std::to_string(kMaxDictionaryBytes >> 20) + " MB, more than a dictionary holds";
}

}  // namespace

LinePieceReader::~LinePieceReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LinePieceReader::Open(const std::string& path, std::string* why) {
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    const char* refusal = nullptr;
    if (::fstat(fd, &info) != 0) {
        *why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        refusal = "a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        refusal = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxDictionaryBytes) {
        *why = TooLarge();
    } else {
        // Reads of a regular file never wait; blocking mode keeps the usual
        // meaning of a short read.
        int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) file_ = ::fdopen(fd, "rb");
        if (file_ != nullptr) return true;
        *why = std::strerror(errno);
    }
    if (refusal != nullptr) *why = refusal;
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
        error_ = TooLarge();
        return false;
    }
    return true;
}

}  // namespace dicttool
