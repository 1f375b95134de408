#pragma once

#include "engine/scene/Component.h"

class MatchState;
struct GodFightMatchEvent;

/// Stops a god fight at the start of every even round, for the player to choose one of three events.
class GodFightMatchEventHandler : public Component {
public:
    /// Distinct ones; all of the fight's events, when it has fewer.
    static std::vector<const GodFightMatchEvent*> GetRandomEvents(int count);

private:
    void OnCreate() override;
    void OnRoundChanged(int round);
    Routine SelectionRoutine();

    Ref<MatchState> m_MatchState;
};
