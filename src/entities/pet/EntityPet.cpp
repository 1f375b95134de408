/*
 * Waits for the match to start, then adds the selected pet's stats to its fighter, spawns the
 * figure and arranges the casts. A cast is a routine that registers an action with the match for
 * as long as the ability is shown, and OnStateChanged tells the figure what to show. OnDisable and
 * OnMatchEnded take the action back as well, for a cast that has not reached its own end.
 */
#include "entities/pet/EntityPet.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/pet/MatchPetFigure.h"
#include "hero/pets/Pets.h"
#include "match/referee/MatchState.h"
#include "skills/pets/PetAbility.h"

namespace {

constexpr float kAbilitySeconds = 1;

} // namespace

void EntityPet::OnCreate() {
    const Ref<MatchState> match = Find<MatchState>();
    match->OnMatchEnded.Subscribe(this, &EntityPet::OnMatchEnded);
    match->OnMatchStarted.Subscribe(this, [this, match] {
        match->OnMatchStarted.Unsubscribe(this);
        OnMatchStartedHandler();
    });
}

// A cast cut short lets go of the turn.
void EntityPet::OnDisable() {
    if (const Ref<MatchState> match = Find<MatchState>())
        match->RemoveAction(this, SyncedAction::PetAbilityLaunch);
}

void EntityPet::OnMatchStartedHandler() {
    const Ref<Pets> pets = Find<Pets>();
    const Pet* pet = pets ? pets->SelectedPet() : nullptr;
    if (!pet || MatchState::IsCustomStatsInUse())
        return;

    AddPetStatsTo(*pet);
    CreatePet(pet->Portrait());
    // The stats and the figure are given even where the pet cannot cast: without an ability, or in
    // bot multiplayer.
    if (pet->Ability && !MatchState::IsBotMultiplayer())
        RegisterAbility(*pet->Ability, pet->Generation);
}

void EntityPet::AddPetStatsTo(const Pet& pet) {
    Get<IEntityStats>()->AddStats(pet.GetCurrentStats());
}

void EntityPet::CreatePet(std::string sprite) {
    // Stored before the figure is made, because MatchPetFigure reads it when it is created.
    m_PetSprite = std::move(sprite);
    Instantiate("Pet", [this](SceneObject& figure) {
        figure.SetPosition(Object().Position());
        figure.Add<MatchPetFigure>(*this);
    });
}

void EntityPet::RegisterAbility(const PetAbility& ability, int generation) {
    // An ability for the match start gets a single attempt; one for any other situation gets an
    // attempt at the start of each of the owner's turns, while the owner lives.
    if (ability.GetSituation() == CastSitutation::MatchStart) {
        Start(TryAbility(&ability, generation));
        return;
    }
    // The capture refers to the ability itself and not to a copy, so the ability must outlive this
    // subscription.
    Find<MatchState>()->OnTurnChanged.Subscribe(this, [this, &ability, generation](int onTurnId) {
        const Ref<IEntity> owner = Get<IEntity>();
        if (onTurnId == owner->GetId() && owner->IsAlive())
            Start(TryAbility(&ability, generation));
    });
}

Routine EntityPet::TryAbility(const PetAbility* ability, int generation) {
    if (ability->TryLaunch(Get<IEntity>().Get(), generation, SkillChancePercentage)) {
        const Ref<MatchState> match = Find<MatchState>();
        match->AddAction(this, SyncedAction::PetAbilityLaunch);
        // Nobody shows the ability without a listener, so the turn is not held for it.
        if (OnStateChanged.HasSubscribers()) {
            OnStateChanged.Raise(MatchPetState::Ability);
            co_await Seconds(kAbilitySeconds);
        }
        match->RemoveAction(this, SyncedAction::PetAbilityLaunch);
    }
    // Also reached when the launch fails, so listeners can hear Idle with no Ability before it.
    OnStateChanged.Raise(MatchPetState::Idle);
}

void EntityPet::OnMatchEnded() {
    const Ref<MatchState> match = Find<MatchState>();
    match->RemoveAction(this, SyncedAction::PetAbilityLaunch);
    match->OnTurnChanged.Unsubscribe(this);
}
