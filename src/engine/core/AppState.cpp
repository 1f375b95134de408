/*
 * Keeps states in order of creation and destroys them in reverse.
 */
#include "engine/core/AppState.h"

namespace {

struct KeptState {
    std::shared_ptr<void> State;
    void (*Forget)();
};

std::vector<KeptState> g_States;

} // namespace

void app_state_detail::Keep(std::shared_ptr<void> state, void (*forget)()) {
    g_States.push_back({std::move(state), forget});
}

void ResetAppState() {
    while (!g_States.empty()) {
        KeptState newest = std::move(g_States.back());
        // Popped first, since a destructor may keep another state, which the loop then destroys
        // too.
        g_States.pop_back();
        newest.State.reset();
        newest.Forget();
    }
}
