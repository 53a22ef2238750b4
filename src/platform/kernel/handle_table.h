// A table of objects behind 16-bit handles, as every kind of platform handle
// (windows, DCs, GDI objects, memory blocks) is issued. The handle's low bits
// are the slot, the high bits the slot's generation, so a handle kept after
// its object was freed is refused instead of reaching the slot's next object.
// 0 is never issued.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kernel {

template <class Handle, class T, int SlotBits = 11>
class HandleTable {
    static_assert(SlotBits > 0 && SlotBits < 16);
    static constexpr unsigned kSlots = 1u << SlotBits;
    static constexpr unsigned kGenerations = 1u << (16 - SlotBits);

public:
    // The new object's handle, or 0 when every slot is taken.
    template <class... Args>
    Handle add(Args&&... args) {
        unsigned slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (slots_.size() < kSlots - 1) {
            slots_.emplace_back();
            slot = static_cast<unsigned>(slots_.size());  // slot numbers start at 1
        } else {
            return Handle{};
        }
        Slot& s = slots_[slot - 1];
        s.object.emplace(std::forward<Args>(args)...);
        ++live_;
        return Handle(static_cast<std::uint16_t>(slot | (s.generation << SlotBits)));
    }

    // The object, or null for 0, a stale handle or a handle never issued.
    T* get(Handle h) {
        Slot* s = find(h);
        return s ? &*s->object : nullptr;
    }
    const T* get(Handle h) const { return const_cast<HandleTable*>(this)->get(h); }

    // Frees the object; false for a handle that names none.
    bool remove(Handle h) {
        Slot* s = find(h);
        if (!s) return false;
        s->object.reset();
        s->generation = (s->generation + 1) % kGenerations;
        free_.push_back(static_cast<unsigned>(h.value & (kSlots - 1)));
        --live_;
        return true;
    }

    // How many objects are alive (leak checks in tests).
    std::size_t live() const { return live_; }

    template <class F>
    void forEach(F&& f) {
        for (unsigned i = 0; i < slots_.size(); ++i) {
            if (slots_[i].object) {
                f(Handle(static_cast<std::uint16_t>((i + 1) | (slots_[i].generation << SlotBits))),
                  *slots_[i].object);
            }
        }
    }

private:
    struct Slot {
        std::optional<T> object;
        unsigned generation = 0;
    };

    Slot* find(Handle h) {
        unsigned slot = h.value & (kSlots - 1);
        unsigned generation = h.value >> SlotBits;
        if (slot == 0 || slot > slots_.size()) return nullptr;
        Slot& s = slots_[slot - 1];
        if (!s.object || s.generation != generation) return nullptr;
        return &s;
    }

    std::vector<Slot> slots_;
    std::vector<unsigned> free_;
    std::size_t live_ = 0;
};

}  // namespace kernel
