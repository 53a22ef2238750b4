// Pointers through a 32-bit LPARAM. Messages such as WM_SETTEXT, WM_GETTEXT,
// LB_ADDSTRING and WM_DRAWITEM carry an address in lParam, which on this
// 64-bit platform does not fit in 32 bits. The sender turns the pointer into
// a token (PointerToLParam) and the receiver turns it back (LParamToPointer).
// Tokens are slots of a ring, reused for the same pointer; a token stays
// valid for far longer than any message call that carries it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/kernel/wintypes.h"

namespace user::detail {

struct PointerRing {
    static constexpr std::uint32_t kSlots = 4096;
    std::array<const void*, kSlots> slots{};
    std::uint32_t next = 0;
};

inline PointerRing& Pointers() {
    static PointerRing ring;
    return ring;
}

// Tokens carry this mark so that a small integer is never taken for one.
inline constexpr std::uint32_t kPointerMark = 0x50000000u;

}  // namespace user::detail

inline LPARAM PointerToLParam(const void* p) {
    if (!p) return 0;
    auto& ring = user::detail::Pointers();
    // Recently passed pointers are found again, so repeated sends reuse a slot.
    for (std::uint32_t k = 0; k < 16; ++k) {
        const std::uint32_t i = (ring.next + ring.kSlots - 1 - k) % ring.kSlots;
        if (ring.slots[i] == p) return static_cast<LPARAM>(user::detail::kPointerMark | i);
    }
    const std::uint32_t i = ring.next;
    ring.slots[i] = p;
    ring.next = (ring.next + 1) % ring.kSlots;
    return static_cast<LPARAM>(user::detail::kPointerMark | i);
}

template <class T>
T* LParamToPointer(LPARAM lParam) {
    const auto v = static_cast<std::uint32_t>(lParam);
    if (v == 0 || (v & 0xF0000000u) != user::detail::kPointerMark) return nullptr;
    const std::uint32_t i = v & 0x0FFFFFFFu;
    if (i >= user::detail::PointerRing::kSlots) return nullptr;
    return static_cast<T*>(const_cast<void*>(user::detail::Pointers().slots[i]));
}
