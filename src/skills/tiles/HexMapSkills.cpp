/*
 * Defines skills that redeal the board from tile kinds listed in their content node. The base
 * class holds the kinds and supplies both the deal and its text; the derived one adds an AP loss,
 * names the other living characters as targets, and lets the target of a launch decide which
 * effect runs.
 */
#include "entities/contracts/IEntity.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

#include <fmt/format.h>

namespace {

/// Deals the whole board afresh.
class HexMapSkill : public ScriptableSkill {
public:
    explicit HexMapSkill(const ContentNode& node) : ScriptableSkill(node) { node.Read("PossibleHexes", m_Kinds); }

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {GetDealText()}; }

protected:
    void OnServerLaunch(const SkillLaunch&) const override { TileKind::DealBoard(m_Kinds); }
    // Gives the derived class the text without opening the private list of kinds to it.
    std::string GetDealText() const { return TileKind::GetRandomizeString(m_Kinds, true); }

private:
    std::vector<TileKind> m_Kinds;
};

/// Takes AP from everybody else and, when cast on the caster, deals the board afresh.
class HexMapAPAllSkill : public HexMapSkill {
public:
    explicit HexMapAPAllSkill(const ContentNode& node)
        : HexMapSkill(node), m_APReduction(node.Get<int>("APReduction")) {}

    std::vector<std::string> GetCustomTargetIds(const SceneObject& caster) const override {
        return SkillActions::GetAliveIdsExcept(caster);
    }

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {GetDealText(),
                fmt::format("Other characters lose {} {}", m_APReduction, SkillStringUtility::GetAPIcon())};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // A launch does one thing or the other, so the caster deals the board and loses no AP. A
        // target without an entity is passed over.
        if (launch.Target == launch.Caster)
            HexMapSkill::OnServerLaunch(launch);
        else if (const Ref<IEntity> target = launch.TargetEntity())
            target->IncreaseAP(-m_APReduction);
    }

    // Written as a positive number in the content, since it is negated on use: 2 becomes
    // IncreaseAP(-2).
    int m_APReduction;
};

} // namespace

REGISTER_SKILL(HexMapSkill);
REGISTER_SKILL(HexMapAPAllSkill);
