// The dialog templates as the dialog manager finds them: by name without
// regard to case, with their controls in the order (which is the tab order)
// that their dialog procedures and the keyboard rely on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kernel/resource.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"

namespace {

struct Expected {
    const char* name;
    const user::DialogTemplate* dialog;
    std::vector<int> ids;
};

const Expected kDialogs[] = {
    {"ConfigDlg", &resources::kConfigDlg, {401, -1, -1, 106, 400, 300, 301, 302, 200, 201, 102}},
    {"ColorDlg",
     &resources::kColorDlg,
     {200, 201, 102, -1, 107, -1, -1, -1, -1, -1, 124, 122, 121, 123, 125, 150, -1, -1}},
    {"FontPathDiag", &resources::kFontPathDiag, {109, 111, 106, 211, 210, 107, 110, 151, 105, 110, 150}},
    {"PathSelectDlg", &resources::kPathSelectDlg, {-1, 16, -1, 17, 18, 1, 2, 19}},
    {"ABOUT", &resources::kAboutDlg, {1}},
    {"PopupDlg", &resources::kPopupDlg, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                         111, 112, 113, 114, -1,  200, 201, -1,  300, 502}},
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return s;
}

TEST(DialogTemplates, FoundByAnyCaseWithTheirControlsInOrder) {
    resources::RegisterProgramResources();
    for (const Expected& e : kDialogs) {
        SCOPED_TRACE(e.name);
        for (const std::string& name : {std::string(e.name), Lower(e.name)}) {
            const kernel::Resource* r =
                kernel::FindProgramResource(kernel::ResourceType::Dialog, name.c_str());
            ASSERT_NE(r, nullptr) << name;
            EXPECT_EQ(r->data, e.dialog);
        }
        std::vector<int> ids;
        for (const user::DialogItemTemplate& item : e.dialog->items) ids.push_back(item.id);
        EXPECT_EQ(ids, e.ids);
    }
}

// A control without WS_VISIBLE never shows; only the browser's carrier of
// the selection text and its label are meant to be hidden.
TEST(DialogTemplates, EveryControlIsAVisibleChildButTheBrowsersHiddenPair) {
    for (const Expected& e : kDialogs) {
        for (std::size_t i = 0; i < e.dialog->items.size(); ++i) {
            const user::DialogItemTemplate& item = e.dialog->items[i];
            const bool hidden = e.dialog == &resources::kPathSelectDlg && i < 2;
            EXPECT_TRUE(item.style & WS_CHILD) << e.name << " item " << i;
            EXPECT_EQ((item.style & WS_VISIBLE) != 0, !hidden) << e.name << " item " << i;
        }
    }
}

}  // namespace
