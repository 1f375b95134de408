/*
 * Runs the course that the bounty creatures share, while the derived classes decide on the odds,
 * the creature and the pay. Before the match starts, MayAppear is checked, OnBeforeSpawned is
 * raised and TrySpawn rolls; a successful roll calls SpawnCreature, which ties the creature's hit
 * point changes to OnHit. ShowCollectEffects only displays a gain, so OnHit has to credit it
 * itself.
 */
#include "match/bounties/MatchBounty.h"

#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplate.h"
#include "hud/effects/MatchCollectEffectUI.h"
#include "hud/texts/WorldActionUI.h"
#include "match/flow/MatchManager.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

#include <fmt/format.h>

namespace {

constexpr int kFlyingIcons = 5;
constexpr const char* kYellow = "#ffe14d";

} // namespace

void MatchBounty::OnCreate() {
    Find<MatchState>()->OnBeforeMatchStarted.Subscribe(this, &MatchBounty::OnBeforeMatchStarted);
    // Whether it comes is only rolled as the match starts, in a frame that has much else to draw.
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DrawWorldAhead([self = Ref<MatchBounty>(this)] {
            if (self && self->MayAppear()) {
                for (const EntityTemplate* creature : self->Candidates())
                    EntityFigure::DrawAhead(creature->Look);
            }
        });
}

bool MatchBounty::MayAppear() const {
    return GameModeTracker::Mode() == GameMode::Adventure && !MatchManager::DescribeCurrent().IsTutorial && CanAppear();
}

void MatchBounty::OnBeforeMatchStarted() {
    if (!MayAppear())
        return;
    // Listeners have to change the odds during this call, since the roll follows at once.
    OnBeforeSpawned.Raise();
    TrySpawn();
}

void MatchBounty::SpawnCreature(const EntityTemplate& creature) {
    m_Creature = Find<EntitySpawner>()->SpawnEntity(creature, GameConfigurations::Team2Id);
    // Without a creature there is nothing to subscribe to, so OnHit is not called in this match.
    if (!m_Creature)
        return;
    m_Creature->GetHitpoints()->OnHPChanged.Subscribe(this, &MatchBounty::OnHPChanged);
    m_Creature->SetMustKill(false);
}

// Pays for lost hit points only: a drop from 120 to 75 calls OnHit with 45. Healing, neutral
// damage and whatever the creature loses in its own turn pay nothing.
void MatchBounty::OnHPChanged(const HpUpdateData& change) {
    const bool isOwnTurn = Find<MatchState>()->IsTurnOf(m_Creature->GetId());
    if (change.DamageType != DamageType::Neutral && !isOwnTurn && change.Current < change.Previous)
        OnHit(change.Previous - change.Current);
}

void MatchBounty::ShowCollectEffects(const std::string& icon, int amount, std::string_view currencyName) const {
    const Ref<MatchCollectEffectUI> effects = Find<MatchCollectEffectUI>();
    const Ref<IEntity> player = Find<MatchState>()->GetMyAlivePlayerEntity();
    if (!effects || !player)
        return;
    effects->LaunchCollectEffect(icon, kYellow, m_Creature->Object().Position(), kFlyingIcons);
    player->Get<WorldActionUI>()->ShowText(
        {fmt::format("+{} {}", amount, currencyName), kYellow, WorldActionUI::DefaultFontSize, {1, 1}});
}
