#include "command_line/option_reader.h"

#include <cstring>

namespace cmdline {

OptionReader::OptionReader(int argc, char** argv, const option* longOptions, const char* shortOptions)
    : argc_(argc), argv_(argv), longOptions_(longOptions), shortOptions_(std::string(":") + shortOptions) {
    optind = 0;  // glibc starts afresh, so a second reading in one process sees its whole line
    opterr = 0;
}

int OptionReader::next() {
    const int code = getopt_long(argc_, argv_, shortOptions_.c_str(), longOptions_, nullptr);
    if (code != '?' && code != ':') return code;
    error_ = Refusal(code);
    return '?';
}

// "--name" for a long option's val, "-c" for a short option alone.
std::string OptionReader::NameOf(int val) const {
    for (const option* o = longOptions_; o->name; ++o) {
        if (o->val == val && !o->flag) return std::string("--") + o->name;
    }
    return std::string("-") + static_cast<char>(val);
}

std::string OptionReader::Refusal(int code) {
    // getopt_long has stepped past the word it refused, unless it was a
    // short option inside a group ("-hx").
    if (code == ':') return "option '" + NameOf(optopt) + "' needs a value";
    const char* word = optind > 0 && optind <= argc_ ? argv_[optind - 1] : "";
    const std::string given(word, std::strcspn(word, "="));
    if (optopt != 0) {
        // A long option given a value it does not take, or a short option unknown.
        const std::string name = NameOf(optopt);
        if (given.size() > 2 && given.starts_with("--") && name.starts_with(given))
            return "option '" + name + "' takes no value";
        return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
    }
    if (!given.starts_with("--")) return "unknown option '" + given + "'";
    std::string candidates;
    int count = 0;
    for (const option* o = longOptions_; o->name; ++o) {
        if (std::strncmp(o->name, given.c_str() + 2, given.size() - 2) != 0) continue;
        candidates += (count++ ? ", --" : "--") + std::string(o->name);
    }
    if (count > 1) return "option '" + given + "' is ambiguous (" + candidates + ")";
    return "unknown option '" + given + "'";
}

}  // namespace cmdline
