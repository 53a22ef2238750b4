// What a window's class procedure keeps for each of its windows (a button's
// check, a list's items, a dialog's tab order): one object hung on the
// window, found again from its handle, freed with the window at the latest.
// A window of another class, or one without data, gives null.
#pragma once

#include <memory>
#include <utility>

#include "platform/kernel/wintypes.h"

namespace user::detail {

struct ClassData {
    virtual ~ClassData() = default;
};

ClassData* GetClassData(HWND w);
// Gives the window `data` in place of what it had (null frees it); null when
// the window is gone.
ClassData* SetClassData(HWND w, std::unique_ptr<ClassData> data);

template <class T>
T* ClassDataOf(HWND w) {
    return dynamic_cast<T*>(GetClassData(w));
}

// The window's data of type T, made from `value` where it has none yet.
template <class T>
T* AttachClassData(HWND w, T value = T{}) {
    if (T* existing = ClassDataOf<T>(w)) return existing;
    return static_cast<T*>(SetClassData(w, std::make_unique<T>(std::move(value))));
}

}  // namespace user::detail
