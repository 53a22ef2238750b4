// A settings write under a file-size limit (ulimit -f) that it would pass:
// the write fails as on a full disk and says so, the program goes on (the
// kernel's SIGXFSZ would end it), the old file is kept whole and no
// temporary file is left beside it. Run in a child, as the limit and the
// signal are the whole process's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "gtest/gtest.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace {

constexpr char kIni[] = "sunaro.ini";

TEST(FileSizeLimit, AWritePastItFailsLikeAFullDiskAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    SetDefaultSettings();
    ASSERT_EQ(WriteSettings(kIni), 1);
    const std::string before = folder.read(kIni);
    ASSERT_GT(before.size(), 64u);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        Settings.Time = 15;
        if (WriteSettings(kIni) != 0) _exit(1);
        _exit(std::strstr(SettingsWriteProblem(), "file size limit") ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write said it succeeded; 2: it did not say why it failed";

    EXPECT_EQ(folder.read(kIni), before);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), kIni) << "left behind";
    }
}

}  // namespace
