#include "board/grid/Hex.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/movement/EntityPositionModifier.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"

namespace {

/// Takes its caster to the target tile.
class TeleportTargetSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    bool CanLandOn(const Hex& hex) const override { return hex.IsFree(); }
    DetailPieces GetDetailsPieces(const IEntity*) const override { return {"Teleport to target tile"}; }
    AISkillProperties GetAISkillProperties() const override { return {.IsAISkill = false}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // A caster that bled to death as it cast would keep the tile manned for good.
        if (launch.CasterEntity()->IsAlive())
            launch.CasterEntity()->GetMovement()->TeleportTo(*launch.TargetHex());
    }
};

/// Scatters everybody over the free tiles; when those run out, the rest stay where they are.
class TeleportAllSkill : public ScriptableSkill {
public:
    explicit TeleportAllSkill(const ContentNode& node)
        : ScriptableSkill(node), m_TelerpotCaster(node.Get("TeleportCaster", true)) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {"Teleport all to random Tiles"}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        EntityPositionModifier::RandomizeEntityPositions(launch.CasterEntity()->GetId(), m_TelerpotCaster);
    }

    bool m_TelerpotCaster;
};

/// Throws the target, and perhaps its caster too, onto a random free tile.
class TeleportRandomSkill : public ScriptableSkill {
public:
    explicit TeleportRandomSkill(const ContentNode& node)
        : ScriptableSkill(node), m_TeleportBoth(node.Get("TeleportBoth", false)) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {m_TeleportBoth ? "Teleport caster & target to random tiles" : "Teleport target to random tile"};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        Hex* taken = EntityPositionModifier::RandomizeEntityPosition(*launch.TargetEntity());
        // Online the tile is not yet known to be manned.
        if (taken && m_TeleportBoth)
            EntityPositionModifier::RandomizeEntityPosition(*launch.CasterEntity(), {taken});
    }

    bool m_TeleportBoth;
};

} // namespace

REGISTER_SKILL(TeleportTargetSkill);
REGISTER_SKILL(TeleportAllSkill);
REGISTER_SKILL(TeleportRandomSkill);
