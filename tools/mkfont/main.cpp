// sunaro-mkfont: builds the glyph file "lujis16.fnt" from a font FreeType
// reads, by default the 16-dot Shinonome JIS font of Debian's
// xfonts-shinonome. Every assigned JIS X 0208 position of rows 0x21 to 0x75
// gets the font's glyph; unassigned positions and those the font lacks stay
// blank. Prints how many assigned positions got a glyph. A font covering
// less than 90 % of them is refused unless --allow-partial is given: its
// glyph file would draw most words as blanks.
//
//   sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [--allow-partial] [FONT]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <filesystem>

#include "mkfont/font_source.h"
#include "mkfont/jis_positions.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
// The share of the assigned positions a font must cover, in per cent.
constexpr int kLeastCoverage = 90;

const char kUsage[] =
    "usage: sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [--allow-partial] [FONT]\n"
    "Writes Sunaro's glyph file (16x16 dots for each JIS X 0208 character) from a\n"
    "font FreeType reads.\n"
    "  FONT             the font (default /usr/share/fonts/X11/misc/shnmk16.pcf.gz)\n"
    "  --encoding E     look characters up by jis, unicode, or auto (the default)\n"
    "  --output FILE    the glyph file to write (default lujis16.fnt)\n"
    "  --allow-partial  write it even when the font covers under 90% of JIS X 0208\n"
    "  --help           this text\n"
    "  --version        the version\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "sunaro-mkfont: %s (try sunaro-mkfont --help)\n", message.c_str());
    return 2;
}

struct Options {
    std::string fontPath = kDefaultFont;
    std::string outputPath = "lujis16.fnt";
    mkfont::FontEncoding encoding = mkfont::FontEncoding::Automatic;
    bool allowPartial = false;
};

// 0 to go on, -1 after --help or --version, otherwise the exit code.
int ParseOptions(int argc, char** argv, Options& options) {
    bool fontGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--output" || arg == "-o" || arg == "--encoding";
        if (takesValue && (i + 1 >= argc || *argv[i + 1] == '\0')) return UsageError(arg + " needs a value");
        if (arg == "--output" || arg == "-o") {
            options.outputPath = argv[++i];
        } else if (arg == "--encoding") {
            const std::string value = argv[++i];
            if (value == "auto")
                options.encoding = mkfont::FontEncoding::Automatic;
            else if (value == "jis")
                options.encoding = mkfont::FontEncoding::Jis;
            else if (value == "unicode")
                options.encoding = mkfont::FontEncoding::Unicode;
            else
                return UsageError("--encoding wants auto, jis or unicode, not '" + value + "'");
        } else if (arg == "--allow-partial") {
            options.allowPartial = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return -1;
        } else if (arg == "--version") {
            std::printf("sunaro-mkfont %s\n", SUNARO_VERSION);
            return -1;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else if (fontGiven || arg.empty()) {
            return UsageError(arg.empty() ? "an empty font name" : "one font only, not also '" + arg + "'");
        } else {
            options.fontPath = arg;
            fontGiven = true;
        }
    }
    return 0;
}

// Writes beside the target and renames, so a failed run never leaves a
// half-written glyph file where the program looks for one.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot rename " + temporary + " to " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseOptions(argc, argv, options); code != 0) return code < 0 ? 0 : code;
    const std::string& fontPath = options.fontPath;
    const std::string& outputPath = options.outputPath;

    std::string error;
    auto font = mkfont::FontSource::Open(fontPath, options.encoding, error);
    if (!font) {
        std::fprintf(stderr, "sunaro-mkfont: %s\n", error.c_str());
        return 1;
    }

    std::vector<std::uint8_t> file(static_cast<size_t>(mkfont::kRecordCount) * mkfont::kRecordBytes, 0);
    int covered = 0;
    for (int record = 0; record < mkfont::kRecordCount; ++record) {
        const std::uint16_t jis = mkfont::JisOfRecord(record);
        if (!mkfont::IsAssignedJis(jis)) continue;
        const auto glyph = font->Glyph(jis);
        if (!glyph) continue;
        std::memcpy(file.data() + static_cast<size_t>(record) * mkfont::kRecordBytes, glyph->data(),
                    mkfont::kRecordBytes);
        ++covered;
    }
    if (covered == 0) {
        std::fprintf(stderr, "sunaro-mkfont: %s has no glyph for any JIS X 0208 character (%s lookup)\n",
                     fontPath.c_str(), font->EncodingName());
        return 1;
    }
    if (!options.allowPartial && covered * 100 < kLeastCoverage * mkfont::kAssignedCount) {
        std::fprintf(
            stderr,
            "sunaro-mkfont: %s has glyphs for only %d of the %d JIS X 0208 characters (%d%%, %s "
            "lookup), under the %d%% a glyph file needs; nothing written (--allow-partial writes it)\n",
            fontPath.c_str(), covered, mkfont::kAssignedCount, covered * 100 / mkfont::kAssignedCount,
            font->EncodingName(), kLeastCoverage);
        return 1;
    }
    if (!WriteFile(outputPath, file, error)) {
        std::fprintf(stderr, "sunaro-mkfont: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d of %d assigned JIS X 0208 positions have a glyph (%s, %s lookup)\n",
                outputPath.c_str(), covered, mkfont::kAssignedCount, fontPath.c_str(), font->EncodingName());
    return 0;
}
