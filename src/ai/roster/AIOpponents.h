#pragma once

#include "ai/entity/AIEntityTemplate.h"

/// The fighters that stand in for a player, in challenges and as bots: content/ai/opponents.json.
class AIOpponents {
public:
    AIOpponents();

    static const AIOpponents& Get();

    /// One of that league; the last of the roster when the league has none.
    const AIEntityTemplate& GetRandomOpponent(League league) const;
    /// By the name that the player sees; null, with a warning, when there is none.
    const AIEntityTemplate* GetOpponent(std::string_view name) const;
    /// The highest Elo that any of them asks for; 0 when none asks for one above 0.
    int GetHighestEloOpponent() const;

private:
    std::vector<const AIEntityTemplate*> m_PossibleOpponents;
};
