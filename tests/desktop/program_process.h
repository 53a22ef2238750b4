// The real program as a child process on the test's X server: started in a
// working folder of its own, its output kept in a log file, its exit status
// awaited with a bound so a hung program fails a run instead of stopping it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktoptest {

class ProgramProcess {
public:
    // Runs `program` with `args` in `folder`, standard output and error
    // appended to `logPath`; the environment is this process's.
    ProgramProcess(const std::string& program, const std::vector<std::string>& args,
                   const std::string& folder, const std::string& logPath);
    // A program still running at the end is stopped (SIGTERM, then SIGKILL).
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit code, or -(signal) when a signal ended it; nullopt when it is
    // still running after `timeoutMs`.
    std::optional<int> WaitExit(int timeoutMs);
    void Signal(int signal);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end in `folder`; its exit code (as WaitExit).
std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& folder, const std::string& logPath, int timeoutMs);

// The whole text of a small file; empty when it cannot be read.
std::string FileText(const std::string& path);

}  // namespace desktoptest
