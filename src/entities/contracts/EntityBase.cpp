/*
 * Keeps a fighter's team, tile and action and movement points, and raises an event after each
 * change is stored. Point changes end in `Store` or `IncreaseMax`, which keep values at zero or
 * above. The end of the fighter's own turn, heard from `MatchState`, refills both kinds.
 */
#include "entities/contracts/EntityBase.h"

#include "board/grid/Hex.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "hero/companions/CompanionData.h"
#include "match/referee/MatchState.h"

// Only the maximums are set: current points stay 0 until something sets or refills them. The
// template is held by reference and must outlive the fighter.
EntityBase::EntityBase(const EntityTemplate& source, int maxAP, int maxMP)
    : m_Template(source), m_AP{.Max = maxAP}, m_MP{.Max = maxMP} {}

void EntityBase::OnCreate() {
    Find<MatchState>()->OnBeforeTurnEnds.Subscribe(this, [this](int onTurnId) {
        if (onTurnId == GetId())
            OnOwnTurnEnds();
    });
}

void EntityBase::SetTeam(int team) {
    m_TeamId = team;
    OnTeamAssigned(team);
    OnTeamSet.Raise(team);
}

TargetType EntityBase::GetTargetType(const IEntity& requester) const {
    // The id is compared before the team, or a fighter would see itself as an ally.
    return requester.GetId() == GetId() ? TargetType::Self : GetTargetType(requester.GetTeamID());
}

TargetType EntityBase::GetTargetType(int requesterTeam) const {
    return requesterTeam == GetTeamID() ? TargetType::Ally : TargetType::Enemy;
}

bool EntityBase::IsAlive() const {
    return GetHitpoints()->GetCurrent() > 0;
}

std::vector<CompanionData> EntityBase::GetCompanions() const {
    return {};
}

const std::string& EntityBase::GetHexId() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string nowhere;
    return m_Hex ? m_Hex->GetID() : nowhere;
}

void EntityBase::SetHex(Hex* hex) {
    // Freed before the new tile is taken, so placing a fighter on its own tile again leaves it
    // manned.
    if (m_Hex)
        m_Hex->IsManned = false;
    // `m_Hex` stays as it was, so `GetHex` and `GetHexId` still answer with the freed tile.
    if (!hex)
        return;
    const std::string previousId = GetHexId();
    m_Hex = hex;
    hex->IsManned = true;
    OnHexSet.Raise(previousId, hex->GetID());
    // Comes after the event, so `OnHexSet` listeners run before the new tile's stats are applied.
    GetStats()->SetHexStats(*m_Hex);
}

void EntityBase::SetAP(int ap) {
    Store(m_AP, ap, OnAPChanged);
}

void EntityBase::SetMP(int mp) {
    Store(m_MP, mp, OnMPChanged);
}

// A negative increase spends points. There is no upper limit: 6 of 6 plus 2 gives 8, until a
// refill sets 6 again.
void EntityBase::IncreaseAP(int increase) {
    Store(m_AP, m_AP.Current + increase, OnAPChanged);
}

void EntityBase::IncreaseMP(int increase) {
    Store(m_MP, m_MP.Current + increase, OnMPChanged);
}

void EntityBase::IncreaseMaxAP(int amount) {
    IncreaseMax(m_AP, amount, OnAPChanged);
}

void EntityBase::IncreaseMaxMP(int amount) {
    IncreaseMax(m_MP, amount, OnMPChanged);
}

// Refills as well: with 2 of 6 points, an increase of 1 gives 7 of 7. Listeners hear 2 and 7, or 6
// and 7 when `ReportsPreviousMax` is true.
void EntityBase::IncreaseMax(Points& points, int amount, const Event<IEntity&, int, int>& changed) {
    const int previousMax = std::exchange(points.Max, std::max(points.Max + amount, 0));
    if (!ReportsPreviousMax())
        return Store(points, points.Max, changed);
    points.Current = points.Max;
    changed.Raise(*this, previousMax, points.Current);
}

void EntityBase::RefreshAttributes() {
    SetAP(m_AP.Max);
    SetMP(m_MP.Max);
}

// Listeners are told the value kept, not the one asked for: the floating texts show the difference, and a value below
// zero would show a loss of points that the fighter never had.
void EntityBase::Store(Points& points, int value, const Event<IEntity&, int, int>& changed) {
    const int previous = std::exchange(points.Current, std::max(value, 0));
    changed.Raise(*this, previous, points.Current);
}
