// A help file as the help window shows it: parsed into topics, each title
// and paragraph taken to the fonts' Latin-1 and word-wrapped. The first
// input byte picks the text area's width. Wrapping must cost time linear in
// the text (each character measured once) and give lines that are the text
// in order, broken only at spaces and line ends, each one fitting the width
// unless it is a single character wider than it.
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "platform/user/help.h"
#include "platform/user/text_wrap.h"

namespace {

// Widths like a proportional font's, some characters as wide as nothing.
int CharWidth(unsigned char c) {
    return c % 5 == 0 ? 0 : 1 + c % 13;
}

void CheckLatin1(std::string_view utf8, const std::string& shown) {
    FUZZ_CHECK(shown.size() <= utf8.size());
    for (unsigned char c : shown) FUZZ_CHECK(c < 0x80 || c >= 0xA0);
}

void CheckWrap(const std::string& shown, int width) {
    std::size_t measureCalls = 0;
    const auto lines = user::WrapText(shown, width, [&](std::string_view run) {
        ++measureCalls;
        FUZZ_CHECK(run.size() == 1);
        return CharWidth(static_cast<unsigned char>(run[0]));
    });
    FUZZ_CHECK(measureCalls <= 256);
    const char* at = shown.data();
    const char* end = shown.data() + shown.size();
    for (std::string_view line : lines) {
        FUZZ_CHECK(line.data() >= at && line.data() + line.size() <= end);
        // Only the spaces and line ends at a break are left out.
        for (; at < line.data(); ++at) FUZZ_CHECK(*at == ' ' || *at == '\n');
        int used = 0;
        for (unsigned char c : line) used += CharWidth(c);
        FUZZ_CHECK(used <= width || line.size() == 1);
        FUZZ_CHECK(line.find('\n') == std::string_view::npos);
        at = line.data() + line.size();
    }
    for (; at < end; ++at) FUZZ_CHECK(*at == ' ' || *at == '\n');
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
        for (const std::string& paragraph : topic.paragraphs) {
            const std::string shown = user::help::ToLatin1(paragraph);
            CheckLatin1(paragraph, shown);
            CheckWrap(shown, width);
        }
    }
    return 0;
}
