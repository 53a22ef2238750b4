// `sunaro-dict build`: a study list of one level from EDICT, in the order a
// learner meets the words, each line fitting the popup, with its licence
// notice beside it. Both files are written before either is put in place,
// so a failed build leaves the dictionary and its notice as they were.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "command_args.h"
#include "commands.h"
#include "dictionary_notice.h"
#include "edict_entry.h"
#include "entry_fit.h"
#include "euc_convert/euc_convert.h"
#include "file_read.h"
#include "joyo_kanji.h"
#include "levels.h"
#include "line_check.h"
#include "particles.h"
#include "platform/kernel/atomic_file.h"
#include "reading_forms.h"
#include "study_entry.h"
#include "word_order.h"

namespace dicttool {

namespace {

const char kCommand[] = "sunaro-dict build";

// The defaults quoted here repeat the initialisers of BuildOptions, and the range of --count
// repeats the limit in ParseBuildOptions. Nothing ties them together, so a change to one needs the
// same change in the other.
const char kBuildUsage[] =
    "usage: sunaro-dict build [--level N5|N4|N3|N2|N1] [--count N] [--all] [--all-tags]\n"
    "                         [--joyo-only] [--edict FILE] [--utf8] [--kanjidic FILE]\n"
    "                         [--output FILE]\n"
    "Writes a study list for Sunaro from an EDICT file: the words of one level and\n"
    "the levels below it, the words a learner meets first first, and a licence\n"
    "notice beside it (FILE.NOTICE).\n"
    "  --level L      the level, N5 (a beginner's) to N1 (default N4)\n"
    "  --count N      how many entries to write, 1 to 1000000 (default 1000;\n"
    "                 the program shows only the first 1000 lines)\n"
    "  --all          take every entry, not only common words marked (P)\n"
    "  --all-tags     keep senses tagged vulgar, X-rated, archaic or obsolete\n"
    "  --joyo-only    take only entries whose kanji are all Jouyou kanji (1981 list)\n"
    "  --edict FILE   the EDICT file to read (default /usr/share/edict/edict)\n"
    "  --utf8         the EDICT file is UTF-8 (default EUC-JP)\n"
    "  --kanjidic FILE  the kanjidic file with the kanji's grades\n"
    "                 (default /usr/share/edict/kanjidic)\n"
    "  --output FILE  the dictionary to write (default sunaro.snr)\n";

const char kDefaultEdict[] = "/usr/share/edict/edict";
// Debian's EDICT is about 19 MB.
constexpr std::uintmax_t kMaxEdictBytes = 256u << 20;
const char kDefaultKanjidic[] = "/usr/share/edict/kanjidic";

// What the command line asks for. The initialisers are the defaults, and ParseBuildOptions
// overwrites only the fields whose options are given. When an option is repeated, the last value
// stands.
struct BuildOptions {
    std::string edict = kDefaultEdict;
    std::string kanjidic = kDefaultKanjidic;
    std::string output = "sunaro.snr";
    bool utf8 = false;
    bool all = false;
    bool allTags = false;
    bool joyoOnly = false;
    // The digit of the level's name, so a larger number is an easier level: 5 is N5, 1 is N1. The
    // level filter in RunBuild depends on this direction.
    int level = 4;
    std::size_t count = 1000;
};

// The codes start at 1000 to stay clear of the other values the option loop tells apart: -1 at the
// end, 0 after a bad option, and character codes such as 'h'.
enum OptionCode { kEdict = 1000, kKanjidic, kOutput, kUtf8, kAll, kAllTags, kJoyoOnly, kLevel, kCount };

// -1 to go on, otherwise the exit code (after --help or a bad option).
int ParseBuildOptions(int argc, char** argv, BuildOptions* options) {
    static const option kOptions[] = {
        {"edict", required_argument, nullptr, kEdict},
        {"kanjidic", required_argument, nullptr, kKanjidic},
        {"output", required_argument, nullptr, kOutput},
        {"utf8", no_argument, nullptr, kUtf8},
        {"all", no_argument, nullptr, kAll},
        {"all-tags", no_argument, nullptr, kAllTags},
        {"joyo-only", no_argument, nullptr, kJoyoOnly},
        {"level", required_argument, nullptr, kLevel},
        {"count", required_argument, nullptr, kCount},
        {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0},
    };
    OptionReader reader(kCommand, argc, argv, kOptions, "h");
    for (int c; (c = reader.Next()) != -1;) {
        const char* value = reader.Value();
        switch (c) {
            // OptionReader::Next has already told the problem on stderr, so only the exit code is
            // left to give.
            case 0:
                return kExitUsage;
            case 'h':
                std::fputs(kBuildUsage, stdout);
                // 0 is an exit code here and not a sign to go on: RunBuild stops at any value that
                // is not negative.
                return 0;
            case kUtf8:
                options->utf8 = true;
                break;
            case kAll:
                options->all = true;
                break;
            case kAllTags:
                options->allTags = true;
                break;
            case kJoyoOnly:
                options->joyoOnly = true;
                break;
            case kEdict:
            case kKanjidic:
            case kOutput:
                if (*value == 0) return reader.UsageError("a file name cannot be empty");
                (c == kEdict ? options->edict : c == kKanjidic ? options->kanjidic : options->output) = value;
                break;
            case kLevel: {
                std::optional<int> level = ParseLevel(value);
                if (!level) return reader.UsageError("--level needs one of N5, N4, N3, N2, N1");
                options->level = *level;
                break;
            }
            case kCount: {
                // ParseNumber checks only the upper bound. "1000001" and "12x" come back as
                // nothing, but "0" comes back as a number, so zero needs its own test.
                std::optional<std::uint64_t> n = ParseNumber(value, 1000000);
                if (!n || *n == 0) return reader.UsageError("--count needs a number from 1 to 1000000");
                options->count = static_cast<std::size_t>(*n);
                break;
            }
            default:
                return kExitUsage;
        }
    }
    // The operands can be asked for only now, after Next has returned -1, since they are found
    // from where getopt stopped.
    if (!reader.Operands().empty())
        return reader.UsageError("takes no FILE: --edict and --output name the files");
    return -1;
}

// Why the entries read were not written, in the order the report gives them.
struct Tally {
    // Lines that reached ParseEdictLine. Blank lines, the header and lines with no EUC-JP form are
    // not among them, while unreadable ones are.
    std::size_t read = 0;
    std::size_t unconvertible = 0;  // UTF-8 lines with no EUC-JP form
    std::size_t unreadable = 0;     // not in EDICT's form
    std::size_t notCommon = 0;
    std::size_t noShowableSense = 0;
    std::size_t leftOutByTags = 0;
    std::size_t notJoyo = 0;
    std::size_t aboveLevel = 0;
    // The verdict's number is the index. The size 7 is repeated as the bound of the loop in
    // Report, so a new FitVerdict value needs both raised, or RunBuild would count past the end of
    // the array.
    std::size_t refused[7] = {};  // by FitVerdict
    std::size_t flagged = 0;      // lines the check would flag
    std::size_t sameLine = 0;
    std::size_t qualifying = 0;
};

// One EDICT line read for the study list: the entry, and its place in the
// file.
struct Candidate {
    EdictEntry entry;
    std::size_t order;
};

// A finished line that passed every filter, kept with what the sort needs. The compounds part of
// the rank is still missing when this is made, and RunBuild fills it in once all lines are known.
struct Written {
    std::string line;
    WordRank rank;
    std::string headword;  // as shown, for counting its compounds
};

// The first of EDICT's ';'-separated headwords as the entry keeps it.
struct EdictText {
    std::vector<Candidate> candidates;
    // Filled before the common-word filter, so a common word is ranked by its compounds among all
    // entries, including those that are not candidates themselves.
    std::vector<std::string> headwords;  // of every entry, for counting compounds
    ReadingSpellings spellings;
    std::string header;  // EDICT's first line, UTF-8
};

// Reads every line of the EDICT file: false, with the message told, when it
// cannot be read.
bool ReadEdict(const BuildOptions& options, EdictText* text, Tally* tally) {
    std::string file, why;
    if (!ReadWholeFile(options.edict, kMaxEdictBytes, "an EDICT file", &file, &why)) {
        Failure(kCommand, "cannot read " + options.edict + ": " + why);
        if (options.edict == kDefaultEdict)
            std::fputs("(run scripts/setup to install the edict package)\n", stderr);
        return false;
    }
    std::string_view rest = file;
    // The step expression clears `first` after a `continue` too, so the byte order mark and the
    // header are looked for on the file's first line only, even when that line is blank.
    for (bool first = true; !rest.empty(); first = false) {
        std::string raw(rest.substr(0, rest.find('\n')));
        // The line and its LF go together. The last line may have no LF, and min() then stops at
        // the end: "ab\ncd" first drops 3 bytes, then 2 and not 3, which remove_prefix does not
        // allow.
        rest.remove_prefix(std::min(rest.size(), raw.size() + 1));
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty()) continue;
        // The mark must go before the conversion and the header test, because it would otherwise
        // stand in front of the header's first character.
        if (first && options.utf8 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        std::string line = raw;
        if (options.utf8) {
            // From here on everything works on EUC-JP, whichever encoding the file has. A line
            // that cannot be converted is counted and skipped, and the reading goes on.
            std::optional<std::string> converted = euc::Utf8ToEucJp(raw);
            if (!converted) {
                tally->unconvertible++;
                continue;
            }
            line = *converted;
        }
        if (first && IsEdictHeader(line)) {
            text->header = euc::EucJpToUtf8(line);
            continue;
        }
        tally->read++;
        std::optional<EdictEntry> entry = ParseEdictLine(line);
        if (!entry) {
            tally->unreadable++;
            continue;
        }
        // Headwords and spellings are gathered from every entry that parses, before uncommon ones
        // are dropped and before the entry is moved into its candidate below.
        text->headwords.push_back(entry->headword);
        // An entry without a bracketed reading is written in kana, so its headword serves as its
        // reading.
        text->spellings.Add(entry->headword,
                            HiraganaReading(entry->reading.empty() ? entry->headword : entry->reading),
                            entry->glosses);
        if (!options.all && !entry->common) {
            tally->notCommon++;
            continue;
        }
        // The size is taken before the push, so the first candidate gets 0, the next 1. The order
        // counts candidates and not lines of the file, which is enough to compare two of them.
        text->candidates.push_back(Candidate{std::move(*entry), text->candidates.size()});
    }
    return true;
}

// Prints the summary on stdout. `written` can be smaller than tally.qualifying, because --count
// cuts the list after the qualifying lines were counted.
void Report(const BuildOptions& options, const Tally& tally, std::size_t written) {
    std::printf("%s: wrote %zu entries of level %s to %s\n", kCommand, written,
                LevelName(options.level).c_str(), options.output.c_str());
    std::printf("Of %zu EDICT entries:\n", tally.read);
    // Reasons that left nothing out are not shown, so the table holds only rows with a count above
    // zero.
    auto row = [](std::size_t n, const std::string& what) {
        if (n > 0) std::printf("  %7zu  %s\n", n, what.c_str());
    };
    row(tally.unconvertible, "lines with no EUC-JP form");
    row(tally.unreadable, "lines not in EDICT's form");
    row(tally.notCommon, "not common words, marked (P) (--all takes them)");
    row(tally.noShowableSense, "no meaning the popup can write");
    row(tally.leftOutByTags, "every sense vulgar, X-rated, archaic or obsolete (--all-tags keeps them)");
    row(tally.notJoyo, "kanji outside the Jouyou list (--joyo-only)");
    row(tally.aboveLevel, "above level " + LevelName(options.level));
    for (int v = 1; v < 7; v++)
        row(tally.refused[v], std::string("refused: ") + FitVerdictText(FitVerdict(v)));
    row(tally.flagged, "refused: a line the check would flag");
    row(tally.sameLine, "the same line as an entry before");
    std::printf("  %7zu  qualify; the file holds the first %zu in the order learners meet them\n",
                tally.qualifying, written);
}

NoticeFacts FactsOf(const BuildOptions& options, const std::string& header, std::size_t entries) {
    NoticeFacts facts;
    // "out/n4.snr" gives "n4.snr". Without a slash find_last_of returns npos, and npos + 1 wraps
    // to 0, so the whole name is kept.
    facts.dictionaryName = options.output.substr(options.output.find_last_of('/') + 1);
    if (!header.empty()) {
        // "　？？？ /EDICT, .../Created: 2021-02-03/": the fields between the slashes.
        std::string fields = header.substr(header.find('/') + 1);
        // Only the closing slash goes; those between fields stay. The header in the example above
        // becomes "EDICT, .../Created: 2021-02-03".
        if (!fields.empty() && fields.back() == '/') fields.pop_back();
        facts.sourceHeader = fields;
    }
    facts.entries = entries;
    facts.level = LevelName(options.level);
    facts.commonOnly = !options.all;
    facts.allTags = options.allTags;
    facts.joyoOnly = options.joyoOnly;
    return facts;
}

}  // namespace

int RunBuild(int argc, char** argv) {
    BuildOptions options;
    // -1 goes on. Both 0 after --help and the usage error code end the command here.
    if (int code = ParseBuildOptions(argc, argv, &options); code >= 0) return code;

    KanjiGrades grades;
    std::string why;
    // The grades are needed without --joyo-only too, since the level of a word written with kanji
    // comes from them. A missing kanjidic file therefore ends each build.
    if (!grades.Load(options.kanjidic, &why)) {
        Failure(kCommand, "cannot read " + options.kanjidic + ": " + why);
        if (options.kanjidic == kDefaultKanjidic)
            std::fputs("(run scripts/setup to install the kanjidic package)\n", stderr);
        return kExitFailure;
    }
    EdictText text;
    Tally tally;
    if (!ReadEdict(options, &text, &tally)) return kExitFailure;

    static const KanaWords kanaWords;
    std::vector<Written> lines;
    // Holds finished lines and not headwords, so two entries with the same headword but different
    // text are both kept.
    std::unordered_set<std::string> seen;
    CompoundCounts compounds;
    // This is a second pass because MakeStudyEntry is given the spellings of the whole file. Each
    // candidate ends either in one tally or in `lines`. A candidate that fails several tests is
    // counted under the first, so changing the order of the tests changes the report.
    for (const Candidate& candidate : text.candidates) {
        StudyResult study = MakeStudyEntry(candidate.entry, options.allTags, text.spellings);
        if (study.outcome == StudyOutcome::kNoShowableSense) {
            tally.noShowableSense++;
            continue;
        }
        if (study.outcome == StudyOutcome::kLeftOutByTags) {
            tally.leftOutByTags++;
            continue;
        }
        // The headword as the study entry shows it, which can differ from the one in EDICT. The
        // filters, the level and the rank below all go by this form.
        const std::string& headword = study.entry.headword;
        if (options.joyoOnly && !AllKanjiJoyo(headword)) {
            tally.notJoyo++;
            continue;
        }
        // 0 stands for "not on the kana list", which is also the value for a word not written in
        // kana. The level, the rank and the compound count below all test it.
        int listed = study.writtenInKana ? kanaWords.LevelOf(headword) : 0;
        int level = listed != 0           ? listed
                    : study.writtenInKana ? kUnlistedKanaLevel
                                          : grades.WordLevel(headword);
        if (level == 0) level = kUnlistedKanaLevel;  // letters and symbols only: ＣＤ, ＯＬ
        // With the default 4, a word of level 3 is dropped here, while levels 4 and 5 pass.
        if (level < options.level) {
            tally.aboveLevel++;
            continue;
        }
        std::string line;
        FitVerdict verdict = FitEntry(study.entry, &line);
        if (verdict != FitVerdict::kFits) {
            tally.refused[static_cast<int>(verdict)]++;
            continue;
        }
        // The same check as in `sunaro-dict check`, so a line that command would flag does not get
        // into the file. The line's place is unknown until the sort, so 1 is given as its number.
        if (!CheckLine(LinePiece{line, true, false}, 1).empty()) {
            tally.flagged++;
            continue;
        }
        // insert() reports false for a line already held. Candidates come in file order, so the
        // first of several equal lines stays. The line is copied into the set, and it can still be
        // moved into `lines` below.
        if (!seen.insert(line).second) {
            tally.sameLine++;
            continue;
        }
        WordRank rank;
        // Group 0 is a word on the kana list, 1 a word not written in kana, 2 a kana word the list
        // does not have.
        rank.group = listed != 0 ? 0 : study.writtenInKana ? 2 : 1;
        rank.listPlace = listed != 0 ? kanaWords.PlaceOf(headword) : 0;
        rank.bytes = headword.size();
        rank.order = candidate.order;
        // Each word whose compounds matter must be registered before Count runs. Listed words are
        // left out, as their compounds are not asked for afterwards.
        if (listed == 0) compounds.Want(headword);
        lines.push_back(Written{std::move(line), rank, headword});
    }
    // Taken before the list is cut to --count, so that the report can give both numbers.
    tally.qualifying = lines.size();
    // Stops before any output is opened, so an earlier dictionary is not replaced by an empty one.
    if (lines.empty()) {
        Failure(kCommand, "no entry of " + options.edict + " qualifies; nothing written");
        if (!options.all)
            Failure(kCommand, "only common words, marked (P), are taken by default; --all takes every entry");
        return kExitFailure;
    }

    // Counting waits until the loop has registered every wanted word, so one call over all
    // headwords serves them all. The sort must come after it, because the ranks are incomplete
    // until then.
    compounds.Count(text.headwords);
    for (Written& w : lines)
        if (w.rank.group != 0) w.rank.compounds = compounds.Of(w.headword);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Written& a, const Written& b) { return RanksBefore(a.rank, b.rank); });
    // The cut must follow the sort: with --count 1000 the file gets the 1000 words that rank
    // first, and not the first 1000 of EDICT.
    if (lines.size() > options.count) lines.resize(options.count);

    std::string dictionary;
    // Nothing is put between the lines, so each one must already carry its own line end.
    for (const Written& w : lines) dictionary += w.line;
    std::string notice = MakeNotice(FactsOf(options, text.header, lines.size()));

    // Both are written before either is put in place, so the notice always
    // describes the dictionary beside it.
    std::string noticePath = options.output + ".NOTICE";
    kernel::PendingReplacement dictionaryFile, noticeFile;
    if (!dictionaryFile.Write(options.output, dictionary, &why))
        return Failure(kCommand, options.output + " " + why);
    if (!noticeFile.Write(noticePath, notice, &why)) return Failure(kCommand, noticePath + " " + why);
    if (!dictionaryFile.Commit(&why)) return Failure(kCommand, options.output + " " + why);
    if (!noticeFile.Commit(&why)) return Failure(kCommand, noticePath + " " + why);

    // Reached only when both files are in place, so the summary does not announce a build that
    // failed.
    Report(options, tally, lines.size());
    // A short list is still a success: the message goes to stdout with the results, and the exit
    // code stays 0.
    if (lines.size() < options.count) {
        std::printf("%s: only %zu entries qualify, fewer than the %zu asked for\n", kCommand, lines.size(),
                    options.count);
    }
    return 0;
}

}  // namespace dicttool
