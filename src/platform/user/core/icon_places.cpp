// Where the user last dropped each class's desktop icon, kept between runs in
// the state folder's "icon-places": one line per window class, "CLASS X Y"
// (the icon's top left in the program's pixels). The file is another
// program's as much as ours: read only when it is a regular file, at most
// 4 KB of it, and a line that does not read right is passed over. Written
// whole, all or nothing; when the state folder cannot be used nothing is
// remembered.
#include <unistd.h>

#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/regular_file.h"
#include "platform/kernel/state_folder.h"
#include "platform/user/core/layer_state.h"

namespace user::detail {
namespace {

constexpr char kFileName[] = "icon-places";
constexpr std::size_t kMostRead = 4096;
constexpr std::size_t kMostClasses = 16;

// `make`: the state folder is made when missing (to write the file).
std::string PlacesFile(bool make) {
    const std::string folder = make ? kernel::StateFolder() : kernel::ExistingStateFolder();
    return folder.empty() ? std::string() : folder + "/" + kFileName;
}

bool ReadNumber(std::string_view& text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc{}) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

std::map<std::string, POINT> ReadPlaces() {
    std::map<std::string, POINT> places;
    const std::string path = PlacesFile(false);
    if (path.empty()) return places;
    const kernel::FileDescriptor fd = kernel::OpenRegularFile(path.c_str(), 0);
    if (!fd) return places;
    std::string text(kMostRead, '\0');
    const ssize_t n = read(fd.get(), text.data(), text.size());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::string_view rest = text;
    while (!rest.empty() && places.size() < kMostClasses) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) break;  // a line cut short is not read
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const std::size_t space = line.find(' ');
        if (space == 0 || space == std::string_view::npos || space > 64) continue;
        const std::string name(line.substr(0, space));
        line.remove_prefix(space);
        POINT p{};
        int x = 0, y = 0;
        if (!ReadNumber(line, x) || !ReadNumber(line, y) || !line.empty()) continue;
        if (x < -32768 || x > 32767 || y < -32768 || y > 32767) continue;
        p.x = x;
        p.y = y;
        places[name] = p;
    }
    return places;
}

}  // namespace

std::optional<RECT> RememberedIconPlace(const std::string& className) {
    const std::map<std::string, POINT> places = ReadPlaces();
    const auto it = places.find(className);
    if (it == places.end()) return std::nullopt;
    const RECT icon{it->second.x, it->second.y, it->second.x + kIconSize, it->second.y + kIconSize};
    // Only a place whose whole cell is on today's work area.
    const display::Display* screen = Screen();
    if (!screen) return std::nullopt;
    const RECT area = screen->workArea();
    const RECT cell = IconCellAround(icon);
    if (cell.left < area.left || cell.top < area.top || cell.right > area.right || cell.bottom > area.bottom)
        return std::nullopt;
    return icon;
}

void RememberIconPlace(const std::string& className, POINT topLeft) {
    if (className.empty() || className.size() > 64 || className.find_first_of(" \n") != std::string::npos)
        return;
    const std::string path = PlacesFile(true);
    if (path.empty()) return;
    std::map<std::string, POINT> places = ReadPlaces();
    places[className] = topLeft;
    std::string text;
    for (const auto& [name, p] : places)
        text += name + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    // A folder that cannot be written keeps the place for this run only.
    static_cast<void>(kernel::ReplaceFileAtomically(path, text));
}

}  // namespace user::detail
