#pragma once

#include "entities/player/PlayerEntity.h"
#include "hero/companions/CompanionData.h"

/// A companion that the player has summoned and controls. Its name, stats and skills are those of the selected
/// companion whose template it was made from.
class PlayerEntityCompanion : public PlayerEntity {
public:
    explicit PlayerEntityCompanion(const EntityTemplate& source) : PlayerEntity(source, 0, 0) {}

    std::string GetName() const override;
    bool IsMainPlayer() const override { return false; }
    bool IsPetController() const override { return false; }
    std::vector<const ScriptableSkill*> GetSkills() const override;
    std::vector<CompanionData> GetCompanions() const override { return {}; }

private:
    void OnCreate() override;

    std::optional<CompanionData> m_CompanionData;
};
