#pragma once

#include "ai/personalities/AIAggressive.h"
#include "board/targets/TargetEntityState.h"

/// Keeps near the ally that is most, or least, hurt, and turns on its enemies only when it is alone.
class AISupportive : public AIAggressive {
public:
    /// "SupportType"
    struct Traits {
        TargetEntityState SupportType;

        explicit Traits(const ContentNode& node);
    };

    AISupportive(const AIEntityTemplate& fighter, const Traits& traits) : AIAggressive(fighter), m_Traits(traits) {}

private:
    Ref<IEntity> ChooseTarget() const override;

    const Traits& m_Traits;
};
