// LPARAM tokens for pointers. A token is a mark in the top four bits (so a
// small integer is never taken for one), the slot's generation in the next
// sixteen and the slot in the low twelve.
#include <cstdint>

#include "platform/user/core/layer_state.h"
#include "platform/user/lparam_pointer.h"

namespace {

constexpr std::uint32_t kMark = 0x50000000u;
constexpr std::uint32_t kMarkMask = 0xF0000000u;
constexpr int kGenerationShift = 12;
constexpr std::uint32_t kSlotMask = (1u << kGenerationShift) - 1;
static_assert(user::detail::PointerRing::kSlots == kSlotMask + 1);

LPARAM Token(const user::detail::PointerRing& ring, std::uint32_t slot) {
    return static_cast<LPARAM>(
        kMark | (static_cast<std::uint32_t>(ring.generations[slot]) << kGenerationShift) | slot);
}

}  // namespace

LPARAM PointerToLParam(const void* p) {
    if (!p) return 0;
    auto& ring = user::detail::Layer().pointers;
    constexpr std::uint32_t kSlots = user::detail::PointerRing::kSlots;
    // Recently passed pointers are found again, so repeated sends reuse a slot.
    for (std::uint32_t k = 0; k < 16; ++k) {
        const std::uint32_t i = (ring.next + kSlots - 1 - k) % kSlots;
        if (ring.slots[i] == p) return Token(ring, i);
    }
    const std::uint32_t i = ring.next;
    ring.slots[i] = p;
    ++ring.generations[i];
    ring.next = (ring.next + 1) % kSlots;
    return Token(ring, i);
}

const void* LParamToAddress(LPARAM lParam) {
    const auto v = static_cast<std::uint32_t>(lParam);
    if ((v & kMarkMask) != kMark) return nullptr;
    const auto& ring = user::detail::Layer().pointers;
    const std::uint32_t slot = v & kSlotMask;
    const auto generation = static_cast<std::uint16_t>((v & ~kMarkMask) >> kGenerationShift);
    return ring.generations[slot] == generation ? ring.slots[slot] : nullptr;
}
