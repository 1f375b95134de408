/*
 * A complete personality that is also the base of others, which reuse its turn whole.
 */
#pragma once

#include "ai/personalities/AIPersonality.h"

/// Goes for the closest enemy.
class AIAggressive : public AIPersonality {
public:
    using AIPersonality::AIPersonality;

protected:
    explicit AIAggressive(const AIEntityTemplate& fighter) : AIPersonality(fighter) {}

    Routine MyTurnRoutine() override;
};
