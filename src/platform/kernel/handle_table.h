// A table of objects behind 16-bit handles, as every kind of platform handle
// (windows, DCs, GDI objects, memory blocks) is issued. The handle's low bits
// are the slot, the high bits the slot's generation, so a handle kept after
// its object was freed is refused instead of reaching the slot's next object.
// 0 is never issued, nor any slot below FirstSlot: a table whose handles share
// a parameter with small numbers of another meaning keeps clear of them.
//
// Each object has storage of its own and never moves while it lives: a
// pointer taken from get() stays good across any number of add() calls (a
// window procedure that creates windows while its caller holds its window),
// until that object is removed.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kernel {

template <class Handle, class T, int SlotBits = 11, unsigned FirstSlot = 1>
class HandleTable {
    static_assert(SlotBits > 0 && SlotBits < 16);
    static constexpr unsigned kSlots = 1u << SlotBits;
    static_assert(FirstSlot > 0 && FirstSlot < kSlots);
    static constexpr unsigned kGenerations = 1u << (16 - SlotBits);

public:
    // The new object's handle, or 0 when every slot is taken.
    template <class... Args>
    Handle add(Args&&... args) {
        unsigned slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (slots_.size() < kSlots - FirstSlot) {
            slots_.emplace_back();
            slot = static_cast<unsigned>(slots_.size()) - 1 + FirstSlot;
        } else {
            return Handle{};
        }
        Slot& s = slots_[slot - FirstSlot];
        s.object = std::make_unique<T>(std::forward<Args>(args)...);
        ++live_;
        return Handle(static_cast<std::uint16_t>(slot | (s.generation << SlotBits)));
    }

    // The object, or null for 0, a stale handle or a handle never issued.
    T* get(Handle h) {
        Slot* s = find(h);
        return s ? s->object.get() : nullptr;
    }
    const T* get(Handle h) const { return const_cast<HandleTable*>(this)->get(h); }

    // Frees the object; false for a handle that names none.
    bool remove(Handle h) {
        Slot* s = find(h);
        if (!s) return false;
        // The slot is free before the object goes, so that what its
        // destructor does can never find it half destroyed.
        std::unique_ptr<T> dying = std::move(s->object);
        s->generation = (s->generation + 1) % kGenerations;
        free_.push_back(static_cast<unsigned>(h.value & (kSlots - 1)));
        --live_;
        return true;
    }

    // How many objects are alive (leak checks in tests).
    std::size_t live() const { return live_; }

    // Calls f(handle, object) for each live object in slot order; objects
    // added on the way may or may not be visited.
    template <class F>
    void forEach(F&& f) {
        for (unsigned i = 0; i < slots_.size(); ++i) {
            if (T* object = slots_[i].object.get())
                f(Handle(static_cast<std::uint16_t>((i + FirstSlot) | (slots_[i].generation << SlotBits))),
                  *object);
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        unsigned generation = 0;
    };

    Slot* find(Handle h) {
        unsigned slot = h.value & (kSlots - 1);
        unsigned generation = h.value >> SlotBits;
        if (slot < FirstSlot || slot - FirstSlot >= slots_.size()) return nullptr;
        Slot& s = slots_[slot - FirstSlot];
        if (!s.object || s.generation != generation) return nullptr;
        return &s;
    }

    std::vector<Slot> slots_;
    std::vector<unsigned> free_;
    std::size_t live_ = 0;
};

}  // namespace kernel
