// Things planted where the program reads and writes its files: a FIFO in
// place of any data file, and links and folders of other users where the
// settings are written. A FIFO must count as a missing file and never stop
// the program; nothing may be written through another user's link, nor into
// a settings folder that others can write; the user's own links still work.
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "gtest/gtest.h"
#include "kernel/scratch_folder.h"
#include "platform/kernel/profile.h"
#include "platform/user/help/help.h"
#include "render/glyph_cache.h"
#include "render/glyph_fixture.h"
#include "render/glyph_message.h"
#include "settings/settings.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;  // "nobody"
constexpr char kIni[] = "sunaro.ini";
const std::string kVictimText = "[PopupSetup]\nTime=7\n";

// Gives every FIFO a writer, again and again, once the test has waited too
// long: a reader blocked on one goes on (and the case fails as hung)
// instead of stopping the whole test run.
class HangGuard {
public:
    explicit HangGuard(std::vector<std::string> fifos) : fifos_(std::move(fifos)) {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (done_changed_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
            hung_ = true;
            while (!done_) {
                for (const std::string& fifo : fifos_) {
                    int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
                    if (fd >= 0) ::close(fd);
                }
                done_changed_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
            }
        });
    }
    ~HangGuard() { Finish(); }
    // True when the guarded code had to be freed.
    bool Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        if (thread_.joinable()) thread_.join();
        return hung_;
    }

private:
    std::vector<std::string> fifos_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::atomic<bool> hung_{false};
};

int glyphMessages = 0;
void CountGlyphMessage(LPCSTR text, LPCSTR) {
    if (std::strcmp(text, "Can not Open Font 16") == 0) ++glyphMessages;
}

// One case's folders: the settings folder (the Windows directory), the
// current folder with the data files, and a file of the user's elsewhere
// that a planted link points at.
struct Scene {
    explicit Scene(const ScratchFolder& root)
        : config(root.file("config")), data(root.file("data")), victim(root.file("elsewhere/victim.ini")) {
        fs::create_directories(config);
        fs::create_directories(data);
        fs::create_directories(fs::path(victim).parent_path());
        fs::permissions(config, fs::perms::owner_all);
        std::ofstream(victim, std::ios::binary) << kVictimText;
    }
    std::string InConfig(const char* name) const { return config + "/" + name; }
    std::string InData(const char* name) const { return data + "/" + name; }
    void Fifo(const std::string& path) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        fifos.push_back(path);
    }
    void LinkSettingsToVictim() const { fs::create_symlink(victim, InConfig(kIni)); }

    std::string config, data, victim;
    std::vector<std::string> fifos;
};

enum class Use { Settings, Dictionary, GlyphLoad, GlyphDraw, Help };
enum class Expect {
    Missing,           // as if the file were not there
    DefaultsNoWrite,   // the defaults, one line saying why, and nothing written
    ReadWriteRefused,  // the file is read, but a write is refused
    ReadAndWritten,    // the file is read, and a write goes through the link
};

struct Case {
    const char* name;
    Use use;
    std::function<void(Scene&)> plant;
    Expect expect;
    const char* said;  // what the program says of it, in part ("" for nothing)
    bool otherUser = false;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ProgramStart() {
    std::memset(&Settings, 0, sizeof Settings);
    JoyoFlag = 1;
    FontFolder[0] = '\0';
    lineCount = kAssumedLineCount;
    ResetGlyphCache();
}

void CheckSettings(const Case& c, Scene& scene) {
    testing::internal::CaptureStderr();
    int read = 0, written = 0;
    {
        HangGuard guard(scene.fifos);
        read = ReadSettings(kIni);
        if (c.expect == Expect::ReadAndWritten) Settings.Time = 9;
        if (c.expect != Expect::Missing) written = WriteSettings(kIni);
        EXPECT_FALSE(guard.Finish()) << "the settings file stopped the program";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string problem = SettingsWriteProblem();
    switch (c.expect) {
        case Expect::Missing:
            EXPECT_EQ(read, 0);
            EXPECT_EQ(Settings.DictEntry, 11) << "the defaults";
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            break;
        case Expect::DefaultsNoWrite:
            EXPECT_EQ(read, 0);
            EXPECT_EQ(Settings.DictEntry, 11) << "the defaults";
            EXPECT_EQ(Settings.Time, 0);
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_EQ(written, 0);
            EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
            break;
        case Expect::ReadWriteRefused:
            EXPECT_EQ(read, 1);
            EXPECT_EQ(Settings.Time, 7) << "the linked file is read";
            EXPECT_EQ(written, 0);
            EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
            break;
        case Expect::ReadAndWritten:
            EXPECT_EQ(read, 1);
            EXPECT_EQ(written, 1) << problem;
            EXPECT_TRUE(fs::is_symlink(scene.InConfig(kIni))) << "the user's link stays a link";
            EXPECT_NE(Read(scene.victim).find("Time=9"), std::string::npos);
            return;
    }
    EXPECT_EQ(Read(scene.victim), kVictimText) << "a file written through a planted link";
    for (const std::string& fifo : scene.fifos) {
        struct stat st {};
        EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << fifo << " was replaced";
    }
}

// The data files: each planted thing must read as a missing file does.
void CheckData(const Case& c, Scene& scene) {
    HangGuard guard(scene.fifos);
    switch (c.use) {
        case Use::Dictionary:
            EXPECT_EQ(ReadDictionaryLine(lineBuffer, 1), 0);
            EXPECT_STREQ(lineBuffer, "");
            break;
        case Use::GlyphLoad:
            EXPECT_EQ(LoadGlyphFont(), 0);
            break;
        case Use::GlyphDraw: {
            render_test::Canvas canvas(16, 16);
            glyphMessages = 0;
            DrawGlyph16(canvas.dc(), 0, 0, 5, RGB(0, 0, 0x80));
            EXPECT_EQ(glyphMessages, 1);
            EXPECT_EQ(canvas.InkCount(), 0);
            break;
        }
        case Use::Help: {
            user::help::HelpFile help;
            std::string error;
            const std::string path = scene.InData("Sunaro.hlp");
            EXPECT_FALSE(user::help::LoadHelpFile(path.c_str(), help, error));
            EXPECT_EQ(error, "Cannot open help file " + path + ".");
            break;
        }
        case Use::Settings:
            break;
    }
    EXPECT_FALSE(guard.Finish()) << "the data file stopped the program";
}

TEST(HostileFiles, FifosReadAsMissingAndPlantedLinksAreNeverWrittenThrough) {
    const bool root = ::geteuid() == 0;
    auto fifo = [](const char* name, bool inConfig) {
        return [=](Scene& s) { s.Fifo(inConfig ? s.InConfig(name) : s.InData(name)); };
    };
    auto openFolder = [](fs::perms mode) {
        return [=](Scene& s) {
            s.LinkSettingsToVictim();
            fs::permissions(s.config, mode);
        };
    };
    const Case cases[] = {
        {"a FIFO for sunaro.ini", Use::Settings, fifo(kIni, true), Expect::Missing, "is not a plain file"},
        {"a FIFO for sunaro.snr", Use::Dictionary, fifo("sunaro.snr", false), Expect::Missing, ""},
        {"a FIFO for lujis16.fnt at start", Use::GlyphLoad, fifo("lujis16.fnt", false), Expect::Missing, ""},
        {"a FIFO for lujis16.fnt at a popup", Use::GlyphDraw,
         [](Scene& s) {
             render_test::WriteGlyphFile(s.InData("lujis16.fnt"));
             ASSERT_EQ(LoadGlyphFont(), 1);
             fs::remove(s.InData("lujis16.fnt"));
             s.Fifo(s.InData("lujis16.fnt"));
         },
         Expect::Missing, ""},
        {"a FIFO for Sunaro.hlp", Use::Help, fifo("Sunaro.hlp", false), Expect::Missing, ""},
        {"a link in a settings folder anyone can write", Use::Settings, openFolder(fs::perms::all),
         Expect::DefaultsNoWrite, "can be written by other users"},
        {"a link in a sticky settings folder anyone can write", Use::Settings,
         openFolder(fs::perms::all | fs::perms::sticky_bit), Expect::DefaultsNoWrite,
         "can be written by other users"},
        {"a link in a settings folder of another user", Use::Settings,
         [](Scene& s) {
             s.LinkSettingsToVictim();
             ASSERT_EQ(::chown(s.config.c_str(), kOtherUser, kOtherUser), 0);
         },
         Expect::DefaultsNoWrite, "belongs to another user", true},
        {"a link made by another user", Use::Settings,
         [](Scene& s) {
             s.LinkSettingsToVictim();
             ASSERT_EQ(::lchown(s.InConfig(kIni).c_str(), kOtherUser, kOtherUser), 0);
         },
         Expect::ReadWriteRefused, "is a link made by another user", true},
        {"the user's link to another user's file", Use::Settings,
         [](Scene& s) {
             s.LinkSettingsToVictim();
             ASSERT_EQ(::chown(s.victim.c_str(), kOtherUser, kOtherUser), 0);
         },
         Expect::ReadWriteRefused, "is a link to a file of another user", true},
        {"the user's link to the user's file", Use::Settings, [](Scene& s) { s.LinkSettingsToVictim(); },
         Expect::ReadAndWritten, ""},
    };

    const fs::path previous = fs::current_path();
    SetGlyphMessageHook(CountGlyphMessage);
    int skipped = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUser && !root) {
            ++skipped;
            continue;
        }
        ScratchFolder folder;
        Scene scene(folder);
        setenv("SUNARO_WINDIR", scene.config.c_str(), 1);
        fs::current_path(scene.data);
        ProgramStart();
        c.plant(scene);
        if (c.use == Use::Settings) {
            CheckSettings(c, scene);
        } else {
            CheckData(c, scene);
        }
        fs::current_path(previous);
        // The scratch folder's removal needs its folders writable again.
        fs::permissions(scene.config, fs::perms::owner_all);
    }
    SetGlyphMessageHook(nullptr);
    ResetGlyphCache();
    if (skipped) GTEST_SKIP() << skipped << " cases need another user's files, which only root can make";
}

}  // namespace
