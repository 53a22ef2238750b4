/*
 * Starts a program with fork and execv and follows it with waitpid. The kernel hands out an exit
 * status just once, so running() collects it into status_, and waiting, signalling and destruction
 * ask running() instead of calling waitpid themselves.
 */
#include "desktop/program_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace desktoptest {

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& args,
                               const std::string& folder, const std::string& logPath) {
    // Named from here, not from the folder it runs in.
    const std::string path = std::filesystem::absolute(program).string();
    // A failed fork leaves pid_ at -1; running() is then false and WaitExit gives nullopt at once.
    // Below the return is the child, which must end in execv or _exit and not run on into the
    // test.
    pid_ = fork();
    if (pid_ != 0) return;
    const int null = open("/dev/null", O_RDONLY);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (null < 0 || log < 0 || chdir(folder.c_str()) != 0) _exit(126);
    dup2(null, 0);
    dup2(log, 1);
    dup2(log, 2);
    for (int fd = 3; fd < 256; ++fd) close(fd);
    std::vector<std::string> words{path};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

ProgramProcess::~ProgramProcess() {
    if (!running()) return;
    Signal(SIGTERM);
    if (!WaitExit(2000)) {
        Signal(SIGKILL);
        WaitExit(2000);
    }
}

bool ProgramProcess::running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    // An exit with code 3 is kept as 3, an end by SIGKILL as -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return false;
}

std::optional<int> ProgramProcess::WaitExit(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (running()) {
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

void ProgramProcess::Signal(int signal) {
    // Once the child is collected its pid may belong to another process, so it is signalled only
    // while running.
    if (running()) kill(pid_, signal);
}

std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& folder, const std::string& logPath, int timeoutMs) {
    ProgramProcess p(program, args, folder, logPath);
    // After a timeout the destructor of p stops the program.
    return p.WaitExit(timeoutMs);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace desktoptest
