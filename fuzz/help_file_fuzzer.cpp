// A help file as the help window shows it: parsed into topics, each title
// and paragraph taken to the fonts' Latin-1 and word-wrapped. The first
// input byte picks the text area's width. Wrapping must cost measures of
// about the text's length times its logarithm, never of the rest of a
// paragraph for every line, and give lines that are the text in order,
// broken only at spaces and line ends, each one fitting the width unless it
// holds a single character wider than it.
#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "platform/user/help/help.h"
#include "platform/user/look/text_wrap.h"

namespace {

// Widths like a proportional font's, some characters as wide as nothing.
int CharWidth(unsigned char c) {
    return c % 5 == 0 ? 0 : 1 + c % 13;
}

void CheckLatin1(std::string_view utf8, const std::string& shown) {
    FUZZ_CHECK(shown.size() <= utf8.size());
    for (unsigned char c : shown) FUZZ_CHECK(c < 0x80 || c >= 0xA0);
}

int RunWidth(std::string_view run) {
    int used = 0;
    for (unsigned char c : run) used += CharWidth(c);
    return used;
}

// What measuring the text may cost at the most, in characters measured.
std::size_t MeasureBudget(const std::string& text) {
    return 8 * (text.size() + 1) * (std::bit_width(text.size() + 1) + 1);
}

void CheckWrap(const std::string& shown, int width) {
    std::size_t measured = 0;
    const auto lines = user::WrapText(shown, width, [&](std::string_view run) {
        measured += run.size();
        return RunWidth(run);
    });
    FUZZ_CHECK(measured <= MeasureBudget(shown));
    const char* at = shown.data();
    const char* end = shown.data() + shown.size();
    for (std::string_view line : lines) {
        FUZZ_CHECK(line.data() >= at && line.data() + line.size() <= end);
        // Only the spaces and line ends at a break are left out.
        for (; at < line.data(); ++at) FUZZ_CHECK(*at == ' ' || *at == '\n');
        FUZZ_CHECK(RunWidth(line) <= width || line.size() == 1);
        FUZZ_CHECK(line.find('\n') == std::string_view::npos);
        at = line.data() + line.size();
    }
    for (; at < end; ++at) FUZZ_CHECK(*at == ' ' || *at == '\n');
}

// The help window's own wrapping, which keeps each line's indentation.
void CheckIndentedWrap(const std::string& shown, int width) {
    std::size_t measured = 0;
    const auto lines = user::WrapKeepingIndent(shown, width, [&](std::string_view run) {
        measured += run.size();
        return RunWidth(run);
    });
    FUZZ_CHECK(measured <= 2 * MeasureBudget(shown));
    for (const std::string& line : lines) {
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        FUZZ_CHECK(RunWidth(line) <= width || line.size() - indent <= 1);
        FUZZ_CHECK(line.find('\n') == std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int width = 8 + data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    user::help::HelpFile help;
    std::string error;
    if (!user::help::ParseHelpText(text, help, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(!help.topics.empty() && help.index < help.topics.size());
    FUZZ_CHECK(help.topics[help.index].isIndex);
    for (const user::help::Topic& topic : help.topics) {
        if (topic.hasContext) FUZZ_CHECK(help.find(topic.context) != nullptr);
        const std::string title = user::help::ToLatin1(topic.title);
        CheckLatin1(topic.title, title);
        CheckWrap(title, width);
        CheckIndentedWrap(title, width);
        for (const std::string& paragraph : topic.paragraphs) {
            const std::string shown = user::help::ToLatin1(paragraph);
            CheckLatin1(paragraph, shown);
            CheckWrap(shown, width);
            CheckIndentedWrap(shown, width);
        }
    }
    return 0;
}
