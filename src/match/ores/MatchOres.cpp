/*
 * Lays ore tiles as the match starts, lets the local player's skills wear them down and tallies
 * the yield of each ore. A launch on the player's own turn is resolved to the affected hexes,
 * MineOre takes one hit from each, and the last hit starts a routine that makes the tile plain
 * after a short delay. A match that is not won cuts the tally, which GetMinedOreItems then turns
 * into rewards, so OnMatchEnded has to run before the rewards are read.
 */
#include "match/ores/MatchOres.h"

#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "items/ores/Ore.h"
#include "match/flow/MatchManager.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "rewards/obtainables/ResourceItems.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

namespace {

constexpr float kCollapseSeconds = 0.4f;

// The hex must be on the board and have a view, since the result is dereferenced without a test.
HexComponent& TileView(const std::string& hexId) {
    const HexMapCreator& board = *Find<HexMapCreator>();
    return *board.GetHexComponent(board.GetHex(hexId));
}

} // namespace

void MatchOres::OnCreate() {
    MatchState& match = *Find<MatchState>();
    if (!match.AreOresEnabled())
        return;
    match.OnMatchStarted.Subscribe(this, &MatchOres::SpawnOreTiles);
    // Which ores are laid, and where, is only rolled as the match starts, in a frame that has much else to draw.
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DrawWorldAhead([self = Ref<MatchOres>(this)] {
            const Ref<MatchManager> manager = Find<MatchManager>();
            // Both may be gone by the time the opening gets round to this piece of work.
            if (!self || !manager)
                return;
            for (const Ore* ore : manager->OreKinds())
                HexComponent::DrawPropAhead(HexDataTypes::Get().GetHexType(ore->TileId),
                                            Find<HexMapState>()->GetEnvType());
        });
    match.OnMatchEnded.Subscribe(this, &MatchOres::OnMatchEnded);
    Find<MatchPlayerSkills>()->OnSkillLaunched.Subscribe(this, &MatchOres::OnSkillLaunched);
    // An ore whose tile is reshaped is forgotten without any yield; what it gave before stays in
    // the tally.
    Find<HexMapState>()->OnHexDataChanged.Subscribe(this,
                                                    [this](const std::string& hexId) { m_OresMap.Remove(hexId); });
}

void MatchOres::SpawnOreTiles() {
    if (const Ref<MatchManager> manager = Find<MatchManager>()) {
        for (const Ore* ore : manager->DrawOres())
            SpawnOreTile(*ore);
    }
}

std::string MatchOres::SpawnOreTile(const Ore& ore) {
    const std::string hexId = Find<HexMapState>()->CreateObjectTile(ore.TileId);
    // Recorded only once the tile exists, so a change event raised while CreateObjectTile runs
    // cannot erase the new entry.
    if (!hexId.empty())
        m_OresMap[hexId] = {&ore, Dice().Range(ore.DurabilityMin, ore.DurabilityMax + 1)};
    return hexId;
}

const Ore* MatchOres::GetOreOnHex(const std::string& hexId) const {
    const OreTileData* tile = m_OresMap.Find(hexId);
    return tile ? tile->Kind : nullptr;
}

void MatchOres::AddDurabilityToOres(int amount) {
    for (auto& [hexId, tile] : m_OresMap)
        tile.CurrentAmount += amount;
}

void MatchOres::OnSkillLaunched(const ScriptableSkill* skill, SceneObject* target) {
    MatchState& match = *Find<MatchState>();
    const Ref<IEntity> miner = match.GetEntityOnTurn();
    // Only the player of this device mines, and only on their own turn; launches on the turn of an
    // AI or another player add nothing to the tally.
    if (!skill || !target || !miner || !miner->IsPlayer() || !miner->IsMine() || !skill->CanHitObjects())
        return;
    const Hex* targetHex = MatchSkillHelper::GetTargetHex(*target);
    if (!targetHex)
        return;

    const ActionHold hold(match, SyncedAction::MineOre);
    if (target->GetInParent<HexComponent>())
        skill->DoTargetEffect({&miner->Object(), target}, true);
    for (const std::string& hexId : Find<HexMapTargets>()->GetAffectedObjects(*targetHex, *skill))
        MineOre(hexId);
}

void MatchOres::MineOre(const std::string& hexId) {
    OreTileData* tile = m_OresMap.Find(hexId);
    // A worn-out tile that is still collapsing would otherwise collapse, and yield, a second time.
    if (!tile || tile->CurrentAmount <= 0)
        return;
    const Ore& ore = *tile->Kind;
    // A tile with 3 hits left goes to 2, 1 and then 0, and the third hit collapses it. The entry
    // stays in the map at 0 until the routine removes it.
    const bool collapsed = --tile->CurrentAmount == 0;
    if (collapsed)
        Start(DestroyOreTileRoutine(hexId));
    else
        TileView(hexId).PlayHitAnimation();

    // The fraction is dropped: a ratio of 1.5 on 3 ores per hit gives 4.5, so 4 are added. The
    // collapsing hit pays like the others.
    const int amount = static_cast<int>(RatioIncreasePer * ore.OresPerHit);
    m_MinedOresMap[&ore] += amount;
    OnOreMined.Raise(ore, hexId, amount, collapsed);
}

// The id is taken by value because the routine outlives its caller: a reference could dangle after
// the wait. The hold lives in the routine as well, so the turn cannot pass until the collapse is
// over.
Routine MatchOres::DestroyOreTileRoutine(std::string hexId) {
    const ActionHold hold(*Find<MatchState>(), SyncedAction::CollapseOre);
    TileView(hexId).PlayCollapseAnimation();
    co_await Seconds(kCollapseSeconds);
    // A terrain skill may have replaced the ore meanwhile.
    if (m_OresMap.Remove(hexId))
        Find<HexMapState>()->CreateBaseTile(hexId);
}

void MatchOres::OnMatchEnded(bool won) {
    if (won)
        return;
    // Cut in place and rounded down: 5 ores become 2, and a single one becomes 0.
    for (auto& [ore, amount] : m_MinedOresMap)
        amount = static_cast<int>(amount * LossFactor);
}

Obtainables MatchOres::GetMinedOreItems() {
    Log::Info("[MatchOres] MinedOres: {}", m_MinedOresMap.size());
    Obtainables items;
    // The tally is not cleared, so a second call would make the same items again.
    for (const auto& [ore, amount] : m_MinedOresMap)
        items.push_back(ObtainableOreItem::Make(ore->Id, amount));
    OnOresGiven.Raise(m_MinedOresMap);
    return items;
}
