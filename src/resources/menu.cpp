// The class menu "SUNARO": the single item "&Quit". The window is
// only ever an icon, so the menu is never on screen; it is kept as the
// program always had it.
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

constexpr user::MenuItemTemplate kItems[] = {
    {"&Quit", kQuitCommand, 0},
};

}  // namespace

const user::MenuTemplate kSunaroMenu = {kItems};

}  // namespace resources
