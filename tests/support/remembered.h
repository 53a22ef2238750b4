// What a test run of the program remembers between its starts (the icon's
// dropped place in the state folder), forgotten so that each test starts as
// a first start does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

inline void ForgetRememberedPlaces() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (!state || state[0] != '/') return;
    std::error_code ignored;
    std::filesystem::remove(std::string(state) + "/sunaro/icon-places", ignored);
}

}  // namespace support
