#pragma once

#include "engine/scene/Component.h"

class Hex;
class IEntity;
class ScriptableSkill;

/// Lights the tiles that the aimed skill reaches, by what it would hit there, and puts the rest behind the shade.
class HexRangeHighlights : public Component {
public:
    /// Once nothing is in flight.
    void ShowHighlights(IEntity& caster, const Hex& sourceHex, const ScriptableSkill& skill);

private:
    void OnCreate() override;
    Routine ShowHighlightsRoutine(Ref<IEntity> caster, const Hex* sourceHex, const ScriptableSkill* skill);
    void ResetFoV();
};
