// The class menu "SUNARO": the single item "&Quit", command 2. The window is
// only ever an icon, so the menu is never on screen; it is kept as the
// program always had it.
#include "resources/program_resources.h"

namespace resources {
namespace {

constexpr user::MenuItemTemplate kItems[] = {
    {"&Quit", 2, 0},
};

}  // namespace

const user::MenuTemplate kSunaroMenu = {kItems};

}  // namespace resources
