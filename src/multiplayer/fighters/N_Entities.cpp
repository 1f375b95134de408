/*
 * Changes to an online fighter's points and tile take two steps: the public setter raises a room
 * event, and the handler registered in OnCreate applies it through the base class when it arrives.
 * Both clients thus change their copies from the same events, and a value read right after a
 * setter may still be the old one. Summons send their id, team and must-kill the same way, while
 * heroes refuse such changes. Ownership, told by the NetworkView, decides who refills a fighter
 * and who can see a hero's skills and companions.
 */
#include "multiplayer/fighters/N_Entities.h"

#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/spawning/EntitySpawner.h"
#include "hero/companions/CompanionData.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/match/N_PlayerConnection.h"
#include "skills/SkillEnums.h"

template <typename Entity>
NetworkView& Networked<Entity>::View() const {
    return *this->template Get<NetworkView>();
}

template <typename Entity>
bool Networked<Entity>::IsMine() const {
    return View().IsMine();
}

template <typename Entity>
void Networked<Entity>::OnCreate() {
    Entity::OnCreate();
    const auto onAmount = [this](RealtimeEvent code, auto apply) {
        View().On(code).Subscribe(this, [apply](const DuelEvent& event) { apply(event[0].Int()); });
    };
    // The handlers name Entity:: explicitly. A plain call would reach the override, which raises
    // the event again instead of applying it.
    onAmount(RealtimeEvent::SetAP, [this](int ap) { Entity::SetAP(ap); });
    onAmount(RealtimeEvent::SetMP, [this](int mp) { Entity::SetMP(mp); });
    onAmount(RealtimeEvent::IncAP, [this](int increase) { Entity::IncreaseAP(increase); });
    onAmount(RealtimeEvent::IncMP, [this](int increase) { Entity::IncreaseMP(increase); });
    onAmount(RealtimeEvent::IncreaseMaxAP, [this](int amount) { Entity::IncreaseMaxAP(amount); });
    onAmount(RealtimeEvent::IncreaseMaxMP, [this](int amount) { Entity::IncreaseMaxMP(amount); });
    View().On(RealtimeEvent::SetHex).Subscribe(this, &Networked::OnSetHex);
}

template <typename Entity>
void Networked<Entity>::OnOwnTurnEnds() {
    // Run on both clients, the refill would send whatever it raises twice.
    if (IsMine())
        this->RefreshAttributes();
}

template <typename Entity>
void Networked<Entity>::SetHex(Hex* hex) {
    // Only the tile's id travels, since each client has its own Hex objects; a null tile is
    // ignored and leaves the fighter where it is.
    if (hex)
        View().Raise(RealtimeEvent::SetHex, {hex->GetID()});
}

// An id unknown to this client's map finds no tile, and the event is dropped.
template <typename Entity>
void Networked<Entity>::OnSetHex(const DuelEvent& event) {
    // A dying fighter would take its new tile with it.
    if (Hex* hex = Find<HexMapCreator>()->GetHex(event[0].Text()); hex && this->IsAlive())
        Entity::SetHex(hex);
}

template <typename Entity>
void Networked<Entity>::SetAP(int ap) {
    View().Raise(RealtimeEvent::SetAP, {ap});
}

template <typename Entity>
void Networked<Entity>::SetMP(int mp) {
    View().Raise(RealtimeEvent::SetMP, {mp});
}

template <typename Entity>
void Networked<Entity>::IncreaseAP(int increase) {
    // Sends the difference, not the resulting total, so increases raised close together add up
    // instead of overwriting one another.
    View().Raise(RealtimeEvent::IncAP, {increase});
}

template <typename Entity>
void Networked<Entity>::IncreaseMP(int increase) {
    View().Raise(RealtimeEvent::IncMP, {increase});
}

template <typename Entity>
void Networked<Entity>::IncreaseMaxAP(int amount) {
    View().Raise(RealtimeEvent::IncreaseMaxAP, {amount});
}

template <typename Entity>
void Networked<Entity>::IncreaseMaxMP(int amount) {
    View().Raise(RealtimeEvent::IncreaseMaxMP, {amount});
}

// The template's member bodies live in this source file, so another kind of fighter needs its own
// instantiation here, or its users will not link.
template class Networked<PlayerEntity>;
template class Networked<AIEntity>;

std::string N_Player::GetName() const {
    // Looked up through the owner's actor number, so both clients show the owner's name; the
    // owner's connection must be on record by then.
    return N_MatchState::GetConnection(View().OwnerActor())->PlayerName;
}

std::vector<const ScriptableSkill*> N_Player::GetSkills() const {
    // On the other client the list is empty, which means unknown there rather than that the hero
    // has none.
    return IsMine() ? PlayerEntity::GetSkills() : std::vector<const ScriptableSkill*>();
}

std::vector<CompanionData> N_Player::GetCompanions() const {
    return IsMine() ? PlayerEntity::GetCompanions() : std::vector<CompanionData>();
}

// Complete as they stand: online, a hero's id, team and must-kill are the room's, fixed when it is spawned from its
// owner's announcement, and a change made here would hold on this board alone. So these refuse the change and say so
// to whoever calls them, in the log lines that the game has always written for it (DuelTest holds both).
void N_Player::SetId(int) {
    Log::Warning("[N_Player] Not implemented SetId");
}

void N_Player::SetTeam(int) {
    Log::Warning("[N_Player] SetTeam is not implemented!");
}

void N_Player::SetMustKill(bool) {
    Log::Warning("[N_Player] SetMustSkill not implemented");
}

void N_Player::OnStart() {
    if (IsMine())
        Log::Info("[N_Player] Spawned Local Player Entity");
    // A hero's team is its owner's actor number less one, so the local number is lowered to match:
    // for local actor 2, a hero of team 1 is an ally and one of team 0 an enemy.
    const bool isAlly = GetTeamID() == Find<DuelRoom>()->LocalActor() - 1;
    // Ownership is tested first because this client's own hero is on its own team too and would
    // otherwise land on the ally layer.
    Object().SetLayer(IsMine() ? GameConfigurations::SelfLayer
                      : isAlly ? GameConfigurations::AllyLayer
                               : GameConfigurations::EnemyLayer);
    // Registered by the master alone, under the id that the hero must already have from its
    // spawner.
    if (Find<DuelRoom>()->IsMaster())
        Find<N_MatchState>()->RegisterPlayer(GetId());
}

std::optional<int> N_AIEntity::GetTeamLayer(int /*team*/) const {
    const Ref<IEntity> me = Find<MatchState>()->GetMyAlivePlayerEntity();
    if (!me)
        return std::nullopt;
    // The layer follows from how this summon relates to the local fighter, so the same summon can
    // be an enemy on one client and an ally on the other; the team argument plays no part.
    switch (GetTargetType(*me)) {
    case TargetType::Enemy:
        return GameConfigurations::EnemyLayer;
    case TargetType::Ally:
        return GameConfigurations::AllyLayer;
    default:
        return std::nullopt;
    }
}

void N_AIEntity::OnCreate() {
    // Adds the shared point and tile handlers, without which this summon would ignore those
    // events.
    Networked::OnCreate();
    View().On(RealtimeEvent::SetTeam).Subscribe(this, [this](const DuelEvent& event) {
        AIEntity::SetTeam(event[0].Int());
    });
    View().On(RealtimeEvent::SetId).Subscribe(this, [this](const DuelEvent& event) {
        AIEntity::SetId(event[0].Int());
    });
    View().On(RealtimeEvent::SetMustKill).Subscribe(this, [this](const DuelEvent& event) {
        AIEntity::SetMustKill(event[0].Bool());
    });
    // Each client removes its own copy when the match ends, with no event sent for it.
    Find<MatchState>()->OnMatchEnded.Subscribe(this, [this] { Object().Destroy(); });
}

void N_AIEntity::SetId(int id) {
    // Applied before the event goes out, so the caller can use the new id at once; the event then
    // brings the same value, which changes nothing here.
    AIEntity::SetId(id);
    View().Raise(RealtimeEvent::SetId, {id});
}

void N_AIEntity::SetTeam(int team) {
    View().Raise(RealtimeEvent::SetTeam, {team});
}

void N_AIEntity::SetMustKill(bool mustKill) {
    View().Raise(RealtimeEvent::SetMustKill, {mustKill});
}
