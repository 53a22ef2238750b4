// Sets environment variables for one case (a null value unsets one) and puts
// each back as it was when the case ends.
#pragma once

#include <stdlib.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (auto [name, value] : variables) {
            const char* old = getenv(name);
            saved_.push_back({name, old ? old : "", old != nullptr});
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        for (auto& [name, value, had] : saved_) had ? setenv(name, value.c_str(), 1) : unsetenv(name);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> saved_;
};
