// The command lines of the three commands, read one way: getopt_long of
// the C library, so "--opt value", "--opt=value", "--" ending the options,
// and any unambiguous abbreviation of a long option ("--snap" for
// "--snapshot"); an ambiguous one is refused, naming the options it could
// be. getopt_long's own messages are kept quiet: each refusal is one line
// in error(), for the command to print and end with status 2.
#pragma once

#include <getopt.h>

#include <string>

namespace cmdline {

class OptionReader {
public:
    // `longOptions` ends with a zeroed row; `shortOptions` as getopt takes it
    // (without a leading ':' or '+').
    OptionReader(int argc, char** argv, const option* longOptions, const char* shortOptions);

    // The next option's `val`; -1 when the options are done (the operands
    // then start at firstOperand()); '?' for a refused one, error() saying why.
    int next();
    // The value of the option next() gave, or null.
    const char* value() const { return optarg; }
    const std::string& error() const { return error_; }
    int firstOperand() const { return optind; }

private:
    std::string NameOf(int val) const;
    std::string Refusal(int code);

    int argc_;
    char** argv_;
    const option* longOptions_;
    std::string shortOptions_;
    std::string error_;
};

}  // namespace cmdline
