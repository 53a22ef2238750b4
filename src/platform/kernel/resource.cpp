/*
 * Keeps the registered tables as spans, in the order of registration, and answers a lookup by
 * scanning them from the front, so of two resources with equal type and name the one registered
 * first is found.
 */
#include "platform/kernel/resource.h"

#include <strings.h>

#include <vector>

namespace kernel {
namespace {

std::vector<std::span<const Resource>>& Tables() {
    static std::vector<std::span<const Resource>> tables;
    return tables;
}

}  // namespace

void RegisterResources(std::span<const Resource> table) {
    Tables().push_back(table);
}

void ClearResources() {
    Tables().clear();
}

const Resource* FindProgramResource(ResourceType type, const char* name) {
    if (!name) return nullptr;
    for (auto table : Tables()) {
        for (const Resource& r : table) {
            if (r.type == type && r.name && strcasecmp(r.name, name) == 0) return &r;
        }
    }
    return nullptr;
}

}  // namespace kernel
