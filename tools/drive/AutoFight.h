#pragma once

#include "engine/core/Ref.h"

#include <optional>

class MatchState;

/// For as long as it exists, has the AI play the player's fighters in the match that has started.
class AutoFight : public Tracked {
public:
    AutoFight();

    bool HasEnded() const;
    bool IsWon() const { return m_IsWon.value_or(false); }

private:
    Ref<MatchState> m_Match;
    std::optional<bool> m_IsWon;
};
