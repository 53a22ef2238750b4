/*
 * Drives a modal dialog from inside its own message loop: a timer on the owner window calls
 * RunStep, which takes the next queued step and hands it theDialog. The helpers turn window
 * positions into screen coordinates and feed them to the display behind the shared screen pointer,
 * which is set only between SetUp and TearDown. Steps are queued before Run, which adds a closing
 * step and blocks in DialogBox until the dialog ends.
 */
#include "user/dialog_steps.h"

#include "platform/user/user_driver.h"
#include "support/remembered.h"

namespace dialog_steps {
namespace {

std::size_t nextStep = 0;

void RunStep(HWND, UINT, UINT, DWORD) {
    // The index moves on before the step runs, so a tick that arrives while the step is in a
    // nested message loop plays the following step, not the same one again.
    if (nextStep < steps.size()) steps[nextStep++](theDialog);
}

}  // namespace

POINT OnScreen(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return p;
}

POINT CentreOf(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return OnScreen(control, r.right / 2, r.bottom / 2);
}

void ClickAt(HWND w, int x, int y) {
    const POINT p = OnScreen(w, x, y);
    screen->click(p.x, p.y);
}

void Click(HWND dialog, int id) {
    const POINT p = CentreOf(GetDlgItem(dialog, id));
    screen->click(p.x, p.y);
}

bool ClickDroppedItem(int index, int count) {
    HWND drop = GetCapture();
    if (!drop) return false;
    // Rows of the font's height under one pixel of frame, the list sized to its items.
    RECT r;
    GetClientRect(drop, &r);
    // With 5 items in a client height of 82, a row is 16 high and index 2 is clicked at y = 1 + 32
    // + 8 = 41, its middle. The count must not be zero.
    const int row = (r.bottom - 2) / count;
    ClickAt(drop, 5, 1 + index * row + row / 2);
    return true;
}

void Key(unsigned vk, unsigned modifiers) {
    screen->key(vk, 0, modifiers);
}

void Type(const std::string& text) {
    for (char c : text) {
        const unsigned char ch = static_cast<unsigned char>(c);
        // Letters share the virtual key of their capital: 'a' sends key 0x41 without Shift, 'A'
        // the same key with it. Other characters go out with their own code as the key.
        const unsigned vk = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
        screen->key(vk, ch, (ch >= 'A' && ch <= 'Z') ? display::kShift : 0);
    }
}

void DialogStepsTest::SetUp() {
    user::ResetWindowLayer();
    support::ForgetRememberedPlaces();
    user::SetDisplay(&display);
    screen = &display;
    kernel::ClearResources();
    kernel::RegisterResources(resources_);
    steps.clear();
    nextStep = 0;
    theDialog = HWND{};
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Owner";
    RegisterClass(&wc);
    owner = CreateWindow("Owner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND{}, HMENU{},
                         HINSTANCE{}, nullptr);
    SetTimer(owner, 77, 10, RunStep);
}

void DialogStepsTest::TearDown() {
    // Windows go first, while the display they are shown on is still attached; the display is a
    // fixture member, so no global may point to it afterwards.
    user::ResetWindowLayer();
    user::SetDisplay(nullptr);
    screen = nullptr;
    kernel::ClearResources();
}

int DialogStepsTest::Run(const char* templateName, DialogProcedure procedure) {
    steps.push_back([](HWND d) { EndDialog(d, 99); });
    nextStep = 0;
    return DialogBox(HINSTANCE{}, templateName, owner, procedure);
}

}  // namespace dialog_steps
