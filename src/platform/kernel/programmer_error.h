// A caller's mistake that the platform can survive but must not hide (a
// handle of the wrong kind, a DC given back twice, a paint never ended):
// reported on stderr with the file and line of the check, and fatal in debug
// builds, so that tests stop at it. Release builds go on after the report.
#pragma once

namespace kernel {

void ProgrammerError(const char* layer, const char* file, int line, const char* what);

}  // namespace kernel

#define PLATFORM_ASSERT(layer, cond, what) \
    ((cond) ? void(0) : ::kernel::ProgrammerError(layer, __FILE__, __LINE__, what))
