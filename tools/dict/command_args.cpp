// getopt_long around the tool's commands, with messages of the tool's own.
#include "command_args.h"

#include <charconv>
#include <cstdio>

namespace dicttool {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

OptionReader::OptionReader(std::string command, int argc, char** argv, const option* longOptions,
                           const char* shortOptions)
    : command_(std::move(command)), longOptions_(longOptions), shortOptions_(shortOptions) {
    // ':' asks getopt to tell a missing value apart; it follows a leading '+'.
    shortOptions_.insert(shortOptions_.starts_with('+') ? 1 : 0, ":");
    args_.push_back(command_.data());
    for (int i = 0; i < argc; i++) args_.push_back(argv[i]);
    args_.push_back(nullptr);
    optind = 0;  // a fresh scan, as each command starts its own
    opterr = 0;  // the messages are ours
}

int OptionReader::Next() {
    int argc = static_cast<int>(args_.size()) - 1;
    int c = getopt_long(argc, args_.data(), shortOptions_.c_str(), longOptions_, nullptr);
    if (c != '?' && c != ':') return c;

    std::string given = optind >= 1 && optind <= argc ? args_[optind - 1] : "";
    if (optopt != 0 && !given.starts_with("--")) {
        UsageError(c == ':' ? std::string("option '-") + static_cast<char>(optopt) + "' needs a value"
                            : std::string("unknown option '-") + static_cast<char>(optopt) + "'");
        return 0;
    }
    std::string name = given.substr(0, given.find('='));
    if (c == ':') {
        UsageError("option '" + name + "' needs a value");
        return 0;
    }
    std::vector<std::string> matches;
    const option* exact = nullptr;
    for (const option* o = longOptions_; o->name != nullptr; o++) {
        std::string full = std::string("--") + o->name;
        if (full.starts_with(name) && name.size() > 2) matches.push_back(full);
        if (full == name) exact = o;
    }
    if (exact == nullptr && matches.size() == 1) {
        for (const option* o = longOptions_; o->name != nullptr; o++)
            if (std::string("--") + o->name == matches[0]) exact = o;
    }
    if (exact != nullptr && exact->has_arg == no_argument && given.find('=') != std::string::npos) {
        UsageError("option '--" + std::string(exact->name) + "' takes no value");
    } else if (exact == nullptr && matches.size() > 1) {
        std::string list;
        for (const std::string& m : matches) list += (list.empty() ? "" : ", ") + m;
        UsageError("option '" + name + "' is ambiguous: " + list);
    } else {
        UsageError("unknown option '" + name + "'");
    }
    return 0;
}

std::vector<std::string> OptionReader::Operands() const {
    std::vector<std::string> operands;
    for (std::size_t i = static_cast<std::size_t>(optind); i + 1 < args_.size(); i++)
        operands.emplace_back(args_[i]);
    return operands;
}

int OptionReader::UsageError(const std::string& message) const {
    return dicttool::UsageError(command_, message);
}

int UsageError(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "%s: %s (try %s --help)\n", command.c_str(), message.c_str(), command.c_str());
    return kExitUsage;
}

int HelpOrOperands(const std::string& command, const char* usage, int argc, char** argv,
                   std::vector<std::string>* operands) {
    static const option kOptions[] = {{"help", no_argument, nullptr, 'h'}, {nullptr, 0, nullptr, 0}};
    OptionReader reader(command, argc, argv, kOptions, "h");
    for (int c; (c = reader.Next()) != -1;) {
        if (c == 0) return kExitUsage;
        if (c == 'h') {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    *operands = reader.Operands();
    return -1;
}

int Failure(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), message.c_str());
    return kExitFailure;
}

}  // namespace dicttool
