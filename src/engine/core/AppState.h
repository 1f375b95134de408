#pragma once

#include <memory>
#include <vector>

namespace app_state_detail {

/// Keeps `state` until the run ends, and then calls `forget`.
void Keep(std::shared_ptr<void> state, void (*forget)());

template <typename T>
inline T* g_Instance = nullptr;

} // namespace app_state_detail

/// The one `T` of this run of the game, made on first use. It stands in for mutable statics: it outlives scenes,
/// but not the `Engine`, so every test starts clean. Main thread only.
template <typename T>
T& AppState() {
    using app_state_detail::g_Instance;
    if (!g_Instance<T>) {
        auto state = std::make_shared<T>();
        g_Instance<T> = state.get();
        app_state_detail::Keep(std::move(state), [] { g_Instance<T> = nullptr; });
    }
    return *g_Instance<T>;
}

/// Destroys every `AppState`, newest first.
void ResetAppState();
