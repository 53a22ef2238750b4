// `sunaro-dict build`: a shuffled study list of EDICT entries, each line
// fitting the popup, with its licence notice beside it. Both files are
// replaced atomically, so a failed build leaves what was there before.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "command_args.h"
#include "commands.h"
#include "dictionary_notice.h"
#include "edict_entry.h"
#include "entry_fit.h"
#include "euc_convert/euc_convert.h"
#include "joyo_kanji.h"
#include "platform/kernel/atomic_file.h"
#include "reading_forms.h"
#include "seeded_shuffle.h"

namespace dicttool {

namespace {

// Turns an EDICT file into a shuffled dictionary of lines that fit the popup. Options are parsed
// first, then the input is read line by line, brought to EUC-JP, filtered and fitted, and the
// surviving lines are kept in memory. They are shuffled, cut to the requested count and written
// together with a notice describing the choices made. Nothing is written until all input has been
// read and at least one entry qualifies. The exit code is 2 for a bad option, 1 for a failed build
// and 0 otherwise.
const char kBuildUsage[] =
    "usage: sunaro-dict build [--edict FILE] [--utf8] [--count N] [--all] [--joyo-only]\n"
    "                         [--seed S] [--output FILE]\n"
    "Writes a dictionary for Sunaro from an EDICT file, and a licence notice\n"
    "beside it (FILE.NOTICE).\n"
    "  --edict FILE   the EDICT file to read (default /usr/share/edict/edict)\n"
    "  --utf8         the EDICT file is UTF-8 (default EUC-JP)\n"
    "  --count N      how many entries to write, 1 to 1000000 (default 1000;\n"
    "                 the program shows only the first 1000 lines)\n"
    "  --all          take every entry, not only common words marked (P)\n"
    "  --joyo-only    take only entries whose kanji are all Jouyou kanji (1981 list)\n"
    "  --seed S       the shuffle's seed, 0 to 4294967295 (default 1)\n"
    "  --output FILE  the dictionary to write (default sunaro.snr)\n";

const char kDefaultEdict[] = "/usr/share/edict/edict";

// The defaults here are also spelled out in the usage text, so a change to one needs the same
// change in the other.
struct BuildOptions {
    std::string edict = kDefaultEdict;
    std::string output = "sunaro.snr";
    bool utf8 = false;
    bool all = false;
    bool joyoOnly = false;
    std::size_t count = 1000;
    std::uint32_t seed = 1;
};

int UsageError(const std::string& message) {
    std::fprintf(stderr, "sunaro-dict build: %s (try sunaro-dict build --help)\n", message.c_str());
    return 2;
}

// 0 to go on, otherwise the exit code (after --help or a bad option).
int ParseBuildOptions(int argc, char** argv, BuildOptions* options, bool* done) {
    *done = false;
    // Starts at 0: argv holds just the options, without the program or subcommand name.
    for (int i = 0; i < argc; i++) {
        std::string arg = argv[i];
        // Moves i on to the value, so the loop does not take it for an option next. At the end of
        // the arguments it gives null and leaves i alone.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kBuildUsage, stdout);
            *done = true;
            // Help ends parsing at once, so options after it are not examined. The code is 0 as
            // for a normal parse; done is what tells the caller to stop.
            return 0;
        } else if (arg == "--utf8") {
            options->utf8 = true;
        } else if (arg == "--all") {
            options->all = true;
        } else if (arg == "--joyo-only") {
            options->joyoOnly = true;
        } else if (arg == "--edict" || arg == "--output") {
            const char* v = value();
            if (v == nullptr || *v == 0) return UsageError(arg + " needs a file name");
            (arg == "--edict" ? options->edict : options->output) = v;
        } else if (arg == "--count") {
            const char* v = value();
            auto n = v != nullptr ? ParseNumber(v, 1000000) : std::nullopt;
            // Zero is refused here because ParseNumber is given just an upper limit; for --seed,
            // zero is a valid value.
            if (!n || *n == 0) return UsageError("--count needs a number from 1 to 1000000");
            options->count = static_cast<std::size_t>(*n);
        } else if (arg == "--seed") {
            const char* v = value();
            auto n = v != nullptr ? ParseNumber(v, 0xFFFFFFFFu) : std::nullopt;
            if (!n) return UsageError("--seed needs a number from 0 to 4294967295");
            // The limit above is the largest 32-bit value, so the cast loses nothing.
            options->seed = static_cast<std::uint32_t>(*n);
        } else {
            return UsageError("unknown option '" + arg + "'");
        }
    }
    return 0;
}

// Lines without an EUC-JP form go into unconvertible and not into read. The header and blank lines
// are in neither. The count in qualifying is taken before the list is cut to the requested length.
struct Tally {
    std::size_t read = 0;
    std::size_t unconvertible = 0;
    std::size_t qualifying = 0;
};

}  // namespace

// Runs the whole build and returns the exit code. Reading, filtering and shuffling work on memory
// alone, so every failure before the final writes leaves the output files untouched.
int RunBuild(int argc, char** argv) {
    BuildOptions options;
    bool done;
    if (int code = ParseBuildOptions(argc, argv, &options, &done); code != 0 || done) return code;

    std::ifstream input(options.edict, std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "sunaro-dict build: cannot open %s: %s\n", options.edict.c_str(),
                     std::strerror(errno));
        if (options.edict == kDefaultEdict)
            std::fputs("(run scripts/setup to install the edict package)\n", stderr);
        return 1;
    }

    std::vector<std::string> lines;
    std::string header;
    Tally tally;
    std::string raw;
    for (bool first = true; std::getline(input, raw); first = false) {
        // getline drops the LF but leaves the CR of a CRLF line end, which would otherwise stay in
        // the last field.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty()) continue;
        std::string line = raw;
        // The UTF-8 byte order mark is removed before conversion, so that it does not become part
        // of the first line and hide the header.
        if (first && options.utf8 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        if (options.utf8) {
            std::optional<std::string> converted = euc::Utf8ToEucJp(raw);
            if (!converted) {
                tally.unconvertible++;
                continue;
            }
            // From here on the line is EUC-JP whichever encoding the file had; the header test,
            // the parser and the fitting all work on that form.
            line = *converted;
        }
        // A header is looked for on the first line alone, and is kept for the notice rather than
        // counted as an entry.
        if (first && IsEdictHeader(line)) {
            header = euc::EucJpToUtf8(line);
            continue;
        }
        tally.read++;
        std::optional<EdictEntry> entry = ParseEdictLine(line);
        // Lines that do not parse are skipped without a message, though they stay counted in read.
        if (!entry || (!options.all && !entry->common)) continue;
        if (options.joyoOnly && !AllKanjiJoyo(entry->headword)) continue;
        // Done before fitting, so the fit is judged on the reading that will be written.
        entry->reading = HiraganaReading(entry->reading);
        std::string fitted;
        if (FitEntry(*entry, &fitted) != FitVerdict::kFits) continue;
        lines.push_back(std::move(fitted));
    }
    // The loop ends the same way at the end of the file and on a read error; bad() tells them
    // apart, so a partly read file does not yield a dictionary.
    if (input.bad()) {
        std::fprintf(stderr, "sunaro-dict build: cannot read %s: %s\n", options.edict.c_str(),
                     std::strerror(errno));
        return 1;
    }
    tally.qualifying = lines.size();
    if (lines.empty()) {
        std::fprintf(stderr, "sunaro-dict build: no entry of %s qualifies; nothing written\n",
                     options.edict.c_str());
        if (!options.all) {
            std::fputs(
                "sunaro-dict build: only common words, marked (P), are taken by default; "
                "--all takes every entry\n",
                stderr);
        }
        return 1;
    }

    SeededShuffle(lines, options.seed);
    // Cut after the shuffle, so the entries kept are drawn from the whole file and not from its
    // beginning. With 5000 qualifying lines and a count of 1000, the first 1000 shuffled lines
    // stay.
    if (lines.size() > options.count) lines.resize(options.count);

    std::string dictionary;
    // Joined without a separator: the line end has to be part of what FitEntry produced.
    for (const std::string& line : lines) dictionary += line;

    NoticeFacts facts;
    // For "out/my.snr" this gives "my.snr". Without a slash, find_last_of returns npos, and npos +
    // 1 wraps to 0, so the whole name is taken.
    std::string name = options.output.substr(options.output.find_last_of('/') + 1);
    facts.dictionaryName = name;
    if (!header.empty()) {
        // "　？？？ /EDICT, .../Created: 2021-02-03/": the fields between the slashes.
        std::string fields = header.substr(header.find('/') + 1);
        if (!fields.empty() && fields.back() == '/') fields.pop_back();
        facts.sourceHeader = fields;
    }
    facts.entries = lines.size();
    facts.commonOnly = !options.all;
    facts.joyoOnly = options.joyoOnly;
    facts.seed = options.seed;

    std::string noticePath = options.output + ".NOTICE";
    // The notice goes first, and && stops at a failure, so a new dictionary is not put in place
    // unless its notice was written.
    if (!kernel::ReplaceFileAtomically(noticePath, MakeNotice(facts)) ||
        !kernel::ReplaceFileAtomically(options.output, dictionary)) {
        std::fprintf(stderr, "sunaro-dict build: cannot write %s: %s\n", options.output.c_str(),
                     std::strerror(errno));
        return 1;
    }

    std::fprintf(stderr, "sunaro-dict build: wrote %zu entries to %s (%zu of %zu entries qualify",
                 lines.size(), options.output.c_str(), tally.qualifying, tally.read);
    if (tally.unconvertible > 0) std::fprintf(stderr, "; %zu lines had no EUC-JP form", tally.unconvertible);
    std::fputs(")\n", stderr);
    // Fewer entries than asked for is a remark and not a failure: the files are written and the
    // exit code stays 0.
    if (lines.size() < options.count) {
        std::fprintf(stderr, "sunaro-dict build: only %zu entries qualify, fewer than the %zu asked for\n",
                     lines.size(), options.count);
    }
    return 0;
}

}  // namespace dicttool
