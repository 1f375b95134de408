/*
 * Turns the steps of numbered fingers into the single-touch and the all-fingers events. m_Single
 * names the finger that OnWorldTouch follows; a second finger clears it, and it is set again only
 * when a finger lands with no other down.
 */
#include "engine/platform/WorldFingers.h"

#include <algorithm>

void WorldFingers::Step(TouchPhase phase, Vec2 position, int id) {
    auto finger = std::ranges::find(m_Fingers, id, &Finger::Id);
    if (finger == m_Fingers.end()) {
        // A finger that was not seen to come down has nothing to end or move.
        if (phase != TouchPhase::Began)
            return;
        finger = m_Fingers.insert(m_Fingers.end(), {id, position});
    }
    // Going from (10, 10) to (13, 8) gives a delta of (3, -2).
    const Touch step{phase, position, phase == TouchPhase::Began ? Vec2{} : position - finger->Position};
    finger->Position = position;

    Input& input = Input::Current();
    if (phase == TouchPhase::Began && m_Fingers.size() == 1) {
        m_Single = id;
    } else if (phase == TouchPhase::Began && m_Single) {
        // The search succeeds because m_Single is cleared whenever its finger is erased.
        const Finger& single = *std::ranges::find(m_Fingers, *m_Single, &Finger::Id);
        input.OnWorldTouch.Raise({TouchPhase::Cancelled, single.Position, {}});
        m_Single.reset();
    }
    if (m_Single == id)
        input.OnWorldTouch.Raise(step);

    std::vector<Touch> fingers;
    for (const Finger& each : m_Fingers)
        fingers.push_back(each.Id == id ? step : Touch{TouchPhase::Stationary, each.Position, {}});
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Erased only after the list was built, which still had to include the lifted finger.
        m_Fingers.erase(finger);
        if (m_Single == id)
            m_Single.reset();
    }
    input.OnWorldFingers.Raise(fingers);
}
