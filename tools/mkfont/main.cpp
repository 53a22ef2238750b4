// sunaro-mkfont: builds the glyph file "lujis16.fnt" from a font FreeType
// reads, by default the 16-dot Shinonome JIS font of Debian's
// xfonts-shinonome. Every assigned JIS X 0208 position of rows 0x21 to 0x75
// gets the font's glyph; unassigned positions and those the font lacks stay
// blank. Prints how many assigned positions got a glyph.
//
//   sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [FONT]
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

int Usage() {
    std::fprintf(stderr, "usage: sunaro-mkfont [--encoding auto|jis|unicode] [--output FILE] [FONT]\n");
    return 2;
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
    std::string fontPath = kDefaultFont;
    std::string outputPath = "lujis16.fnt";
    mkfont::FontEncoding encoding = mkfont::FontEncoding::Automatic;
    bool fontGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--output" || arg == "-o") && i + 1 < argc) {
            outputPath = argv[++i];
        } else if (arg == "--encoding" && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value == "auto")
                encoding = mkfont::FontEncoding::Automatic;
            else if (value == "jis")
                encoding = mkfont::FontEncoding::Jis;
            else if (value == "unicode")
                encoding = mkfont::FontEncoding::Unicode;
            else
                return Usage();
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && !fontGiven) {
            fontPath = arg;
            fontGiven = true;
        } else {
            return Usage();
        }
    }

    std::string error;
    auto font = mkfont::FontSource::Open(fontPath, encoding, error);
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
    if (!WriteFile(outputPath, file, error)) {
        std::fprintf(stderr, "sunaro-mkfont: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d of %d assigned JIS X 0208 positions have a glyph (%s, %s lookup)\n",
                outputPath.c_str(), covered, mkfont::kAssignedCount, fontPath.c_str(), font->EncodingName());
    return 0;
}
