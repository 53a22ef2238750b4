// The report of a programmer's error.
#include "platform/kernel/programmer_error.h"

#include <cstdio>
#include <cstdlib>

namespace kernel {

void ProgrammerError(const char* layer, const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: %s: %s\n", file, line, layer, what);
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace kernel
