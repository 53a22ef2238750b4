// getopt_long around the tool's commands, with messages of the tool's own.
#include "command_args.h"

#include <charconv>
#include <cstdio>

namespace dicttool {

// The whole text must be decimal digits. from_chars skips no spaces and takes no sign for an
// unsigned type, stops at the first other character, so "12x" fails the end test, and reports an
// error on overflow.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

namespace {

// The command's name in front of its arguments, as getopt wants them.
std::vector<char*> WithName(std::string& command, int argc, char** argv) {
    // The first pointer goes into the caller's string, so that string must outlive the arguments
    // and stay unchanged.
    std::vector<char*> args = {command.data()};
    args.insert(args.end(), argv, argv + argc);
    args.push_back(nullptr);
    return args;
}

}  // namespace

// The members are initialised in the order they are declared, and each needs the one before: args_
// points into command_, reader_ into args_. The count is argc + 1 for the added name.
OptionReader::OptionReader(std::string command, int argc, char** argv, const option* longOptions,
                           const char* shortOptions)
    : command_(std::move(command)),
      args_(WithName(command_, argc, argv)),
      reader_(argc + 1, args_.data(), longOptions, shortOptions) {}

int OptionReader::Next() {
    int c = reader_.next();
    if (c != '?') return c;
    UsageError(reader_.error());
    return 0;
}

// Valid only after Next has returned -1, when optind stands at the first operand. The bound i + 1
// leaves out the closing null pointer.
std::vector<std::string> OptionReader::Operands() const {
    std::vector<std::string> operands;
    for (std::size_t i = static_cast<std::size_t>(optind); i + 1 < args_.size(); i++)
        operands.emplace_back(args_[i]);
    return operands;
}

int OptionReader::UsageError(const std::string& message) const {
    // The qualifier is needed, since the member of the same name hides the free function.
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
