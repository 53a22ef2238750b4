// The help file the program ships: it parses, has an index and the topics the
// dialogs' Help buttons ask for, stays in the help window's character set, and
// names each dialog's controls as the dialog itself shows them.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/help/help.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Whitespace runs as one space, the mnemonic '&' dropped: text as a reader
// sees it on the screen.
std::string Flat(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&') continue;
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    return out;
}

class ShippedHelp : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(user::help::LoadHelpFile(SUNARO_SHARED_DATA "/help/Sunaro.hlp", help, error)) << error;
    }
    std::string TopicText(DWORD context) {
        const user::help::Topic* t = help.find(context);
        if (!t) return {};
        std::string all;
        for (const std::string& p : t->paragraphs) all += p + " ";
        return Flat(all);
    }
    user::help::HelpFile help;
};

TEST_F(ShippedHelp, HasTheIndexAndEveryDialogsTopicInAscii) {
    ASSERT_LT(help.index, help.topics.size());
    EXPECT_TRUE(help.topics[help.index].isIndex);
    EXPECT_FALSE(help.topics[help.index].paragraphs.empty());
    for (DWORD context : {kConfigHelpContext, kTimerHelpContext, kColorHelpContext, kPathHelpContext}) {
        const user::help::Topic* t = help.find(context);
        ASSERT_NE(t, nullptr) << context;
        EXPECT_FALSE(t->title.empty()) << context;
    }
    for (const user::help::Topic& t : help.topics)
        for (const std::string& p : t.paragraphs)
            for (unsigned char c : p) EXPECT_LT(c, 0x80) << t.title;
}

// EDICT's licence asks for an acknowledgement in the documentation, and the
// help is where a user of the program looks.
TEST_F(ShippedHelp, CreditsAcknowledgeTheDictionaryAndTheFonts) {
    const std::string credits = TopicText(610);
    for (const char* words :
         {"This package uses the EDICT dictionary file.",
          "the property of the Electronic Dictionary Research and Development Group",
          "is used in conformance with the Group's licence", "Shinonome", "public domain", "MIT licence"}) {
        EXPECT_NE(credits.find(words), std::string::npos) << words;
    }
}

TEST_F(ShippedHelp, EachTopicNamesItsDialogsCaptionAndControls) {
    struct Case {
        DWORD context;
        const user::DialogTemplate* dialog;
    };
    const Case cases[] = {
        {kConfigHelpContext, &resources::kConfigDlg},   {kTimerHelpContext, &resources::kPopupDlg},
        {kColorHelpContext, &resources::kColorDlg},     {kPathHelpContext, &resources::kFontPathDiag},
        {kPathHelpContext, &resources::kPathSelectDlg}, {kRecentHelpContext, &resources::kRecentDlg},
    };
    for (const Case& c : cases) {
        const std::string text = TopicText(c.context);
        EXPECT_NE(text.find(c.dialog->caption), std::string::npos) << c.context << ": " << c.dialog->caption;
        for (const user::DialogItemTemplate& item : c.dialog->items) {
            if (!item.text || !*item.text || !(item.style & WS_VISIBLE)) continue;
            EXPECT_NE(text.find(Flat(item.text)), std::string::npos) << c.context << ": " << item.text;
        }
    }
}

}  // namespace
