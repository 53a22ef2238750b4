// sunaro-mkfont: builds the glyph file "lujis16.fnt" from a font FreeType
// reads, by default the 16-dot Shinonome JIS font of Debian's
// xfonts-shinonome; the font is a path or a fontconfig name. Every assigned
// JIS X 0208 position of rows 0x21 to 0x75 gets the font's glyph;
// unassigned positions and those the font lacks stay blank. Prints how many
// assigned positions got a glyph, and from which file. A font covering less
// than 90 % of them is refused unless --allow-partial is given: its glyph
// file would draw most words as blanks.
//
//   sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [--allow-partial] [FONT]
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/option_reader.h"
#include "mkfont/font_lookup.h"
#include "mkfont/font_source.h"
#include "mkfont/jis_positions.h"
#include "platform/kernel/atomic_file.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
// The share of the assigned positions a font must cover, in per cent.
constexpr int kLeastCoverage = 90;

const char kUsage[] =
    "usage: sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [--allow-partial] [FONT]\n"
    "Writes Sunaro's glyph file (16x16 dots for each JIS X 0208 character) from a\n"
    "font FreeType reads.\n"
    "  FONT               a font file, or a fontconfig name or pattern such as\n"
    "                     'VL Gothic' (default /usr/share/fonts/X11/misc/shnmk16.pcf.gz)\n"
    "  --encoding E       look characters up by jis, unicode, or auto (the default)\n"
    "  -o, --output FILE  the glyph file to write (default lujis16.fnt)\n"
    "  --allow-partial    write it even when the font covers under 90% of JIS X 0208\n"
    "  -h, --help         this text\n"
    "  --version          the version\n"
    "\n"
    "A value follows its option as -o FILE, --output FILE or --output=FILE; a long\n"
    "option may be shortened while it stays unambiguous (--out for --output).\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "sunaro-mkfont: %s (try sunaro-mkfont --help)\n", message.c_str());
    return 2;
}

int Failure(const std::string& message) {
    std::fprintf(stderr, "sunaro-mkfont: %s\n", message.c_str());
    return 1;
}

struct Options {
    std::string font = kDefaultFont;
    std::string outputPath = "lujis16.fnt";
    mkfont::FontEncoding encoding = mkfont::FontEncoding::Automatic;
    bool allowPartial = false;
};

// 0 to go on, -1 after --help or --version, otherwise the exit status.
int ParseOptions(int argc, char** argv, Options& options) {
    enum : int { kEncoding = 256, kAllowPartial, kVersion };
    static const option kOptions[] = {
        {"encoding", required_argument, nullptr, kEncoding},
        {"output", required_argument, nullptr, 'o'},
        {"allow-partial", no_argument, nullptr, kAllowPartial},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, kVersion},
        {nullptr, 0, nullptr, 0},
    };
    cmdline::OptionReader reader(argc, argv, kOptions, "ho:");
    for (int id; (id = reader.next()) != -1;) {
        const std::string_view value = reader.value() ? reader.value() : "";
        switch (id) {
            case 'o':
                if (value.empty()) return UsageError("--output needs a file name");
                options.outputPath = value;
                break;
            case kEncoding:
                if (value == "auto")
                    options.encoding = mkfont::FontEncoding::Automatic;
                else if (value == "jis")
                    options.encoding = mkfont::FontEncoding::Jis;
                else if (value == "unicode")
                    options.encoding = mkfont::FontEncoding::Unicode;
                else
                    return UsageError("--encoding wants auto, jis or unicode, not '" + std::string(value) +
                                      "'");
                break;
            case kAllowPartial:
                options.allowPartial = true;
                break;
            case 'h':
                std::fputs(kUsage, stdout);
                return -1;
            case kVersion:
                std::printf("sunaro-mkfont %s\n", SUNARO_VERSION);
                return -1;
            default:
                return UsageError(reader.error());
        }
    }
    const int operands = argc - reader.firstOperand();
    if (operands > 1) return UsageError(std::string("one font only, not also '") + argv[argc - 1] + "'");
    if (operands == 1) {
        options.font = argv[reader.firstOperand()];
        if (options.font.empty()) return UsageError("an empty font name");
    }
    return 0;
}

// "FILE" for a font given by its path, "FILE, fontconfig's match for 'NAME'
// (family F)," for one fontconfig found.
std::string FontDescription(const std::string& given, const mkfont::ChosenFont& chosen) {
    if (chosen.family.empty()) return chosen.path;
    return chosen.path + ", fontconfig's match for '" + given + "' (family " + chosen.family + "),";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseOptions(argc, argv, options); code != 0) return code < 0 ? 0 : code;

    std::string error;
    mkfont::ChosenFont chosen;
    if (!mkfont::ChooseFont(options.font, chosen, error)) return Failure(error);
    const std::string described = FontDescription(options.font, chosen);
    auto font = mkfont::FontSource::Open(chosen.path, options.encoding, error);
    if (!font) return Failure(error);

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
        return Failure(described + " has no glyph for any JIS X 0208 character (" + font->EncodingName() +
                       " lookup); nothing written");
    }
    if (!options.allowPartial && covered * 100 < kLeastCoverage * mkfont::kAssignedCount) {
        return Failure(described + " has glyphs for only " + std::to_string(covered) + " of the " +
                       std::to_string(mkfont::kAssignedCount) + " JIS X 0208 characters (" +
                       std::to_string(covered * 100 / mkfont::kAssignedCount) + "%, " + font->EncodingName() +
                       " lookup), under the " + std::to_string(kLeastCoverage) +
                       "% a glyph file needs; nothing written (--allow-partial writes it)");
    }
    // One atomic replacement: a failed run leaves the old glyph file whole
    // and no temporary behind, and never writes through what stands there.
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    if (!kernel::ReplaceFileAtomically(options.outputPath, bytes, &error))
        return Failure(options.outputPath + " " + error);
    std::printf("%s: %d of %d assigned JIS X 0208 positions have a glyph (from %s, %s lookup)\n",
                options.outputPath.c_str(), covered, mkfont::kAssignedCount, described.c_str(),
                font->EncodingName());
    return 0;
}
