#include "server/rooms/PvpPlugin.h"

#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "net/rooms/Room.h"
#include "server/frame/Log.h"

#include <fmt/format.h>

namespace server {
namespace {

using enum RealtimeEvent;
using GameConfigurations::MatchPlayers;
using net::kMasterActor;

/// Many times what the busiest honest turn takes, and too little to flood the opponent off the server.
constexpr size_t kBudgetPerTurn = 10'000;
constexpr size_t kCostOfObject = 100;
constexpr size_t kMaxNameBytes = 64;

size_t Weigh(const RoomValues& values) {
    size_t weight = 1;
    for (const RoomValue& value : values) {
        weight += value.Is<RoomValues>() ? Weigh(value.List()) : 1;
    }
    return weight;
}

/// The duel can't go on without these, and each is accepted only once in its place.
bool IsFree(RealtimeEvent code) {
    return code == SetFirstTurn || code == SetTurn || code == Settled || code == ConfirmResult;
}

} // namespace

void PvpPlugin::OnEntered(Duelist duelist, Time now) {
    m_Seats.push_back({.Player = std::move(duelist)});
    if (m_Seats.size() == MatchPlayers) {
        Enter(Phase::Preparing, now);
    }
}

void PvpPlugin::OnLeft(int actor) {
    if (m_Phase == Phase::Ending) {
        Decide(GetSurvivingTeam());
    } else if (m_Phase > Phase::Preparing && m_Phase < Phase::Ending) {
        Decide(MatchPlayers - actor);
    }
    // Whoever is left keeps nobody waiting.
    m_Phase = Phase::Over;
    m_Deadline = Time::max();
}

bool PvpPlugin::OnLoadScene(int actor, const std::string& scene) {
    return actor == kMasterActor && scene == RoomKeys::DuelScene && m_Phase == Phase::Preparing &&
           !std::exchange(m_HasLoadedScene, true);
}

bool PvpPlugin::OnSetProperties(int actor, const RoomProperties& changes) {
    const bool isTurnStamp = changes.size() == 2 && FindIntProperty(changes, RoomKeys::TurnStart) &&
                             FindIntProperty(changes, RoomKeys::TurnId);
    return isTurnStamp && IsOnTurn(actor) && Spend(actor, changes.size());
}

bool PvpPlugin::OnInstantiate(int actor, int viewId, const std::string& templateName, const RoomValues& arguments) {
    Seat& seat = SeatOf(actor);
    if (net::GetViewOwner(viewId) != actor || viewId <= seat.LastView || !Spend(actor, kCostOfObject)) {
        return false;
    }
    seat.LastView = viewId;

    if (templateName == RealtimeEvents::ConnectionTemplate) {
        const bool isFirst = m_HasLoadedScene && seat.ConnectionView == 0 && arguments.empty();
        seat.ConnectionView = isFirst ? viewId : seat.ConnectionView;
        return isFirst;
    }
    if (!HasShape(arguments, RealtimeEvents::FighterShape) ||
        templateName.size() + arguments[0].Text().size() > kMaxNameBytes) {
        return false;
    }
    const int hp = arguments[1].Int();
    const bool isHero = templateName == RealtimeEvents::PlayerTemplate;
    const bool isInPlace = isHero ? m_Phase == Phase::Preparing && seat.ConnectionView != 0 : IsOnTurn(actor);
    return isInPlace && hp >= 1 && hp <= RealtimeEvents::MaxAmount &&
           m_Roster.Add({viewId, isHero ? actor : viewId, hp, hp});
}

bool PvpPlugin::OnRaiseEvent(int actor, int code, bool isEchoed, RoomValues& content, Time now) {
    const RealtimeEvents::Rule* rule = RealtimeEvents::Check(code, content);
    if (!rule || !MayRaise(actor, *rule, content[0].Int()) || !IsOwnershipTrue(actor, rule->Code, content) ||
        !(IsFree(rule->Code) || Spend(actor, Weigh(content)))) {
        return false;
    }
    if (!isEchoed && rule->Code != UpdateHexDataAll && rule->Code != ConfirmResult) {
        return false;
    }
    return m_Phase <= Phase::Preparing ? FollowOpening(actor, rule->Code, content, now)
                                       : FollowDuel(actor, rule->Code, content, now);
}

// The receivers act on the flag, so it must say what the room knows: whether the sender owns the view.
bool PvpPlugin::IsOwnershipTrue(int actor, RealtimeEvent code, const RoomValues& content) {
    return RealtimeEvents::HasShortEnvelope(code) ||
           content.back().Bool() ==
               (content[0].Int() != RealtimeEvents::SceneView && net::GetViewOwner(content[0].Int()) == actor);
}

bool PvpPlugin::Spend(int actor, size_t amount) {
    return (SeatOf(actor).Spent += amount) <= kBudgetPerTurn;
}

bool PvpPlugin::IsOnTurn(int actor) const {
    return m_Roster.OnTurn() && m_Roster.OnTurn()->Owner() == actor;
}

bool PvpPlugin::MayRaise(int actor, const RealtimeEvents::Rule& rule, int viewId) const {
    using RealtimeEvents::Sender;
    using RealtimeEvents::Subject;
    const bool isConnection = viewId != 0 && std::ranges::count(m_Seats, viewId, &Seat::ConnectionView) > 0;
    const bool hasSubject = rule.About == Subject::Scene        ? viewId == RealtimeEvents::SceneView
                            : rule.About == Subject::Connection ? isConnection && m_Phase == Phase::Preparing
                                                                : m_Roster.FindByView(viewId) != nullptr;
    if (!hasSubject || !m_HasLoadedScene) {
        return false;
    }
    // Before the first turn, the master rolls the tiles of a random map.
    if (rule.Code == UpdateHexDataAll && m_Phase >= Phase::Opening && !m_Roster.OnTurn()) {
        return actor == kMasterActor;
    }
    const bool isOwner = net::GetViewOwner(viewId) == actor;
    switch (rule.From) {
    case Sender::Anyone:
        return true;
    case Sender::Master:
        return actor == kMasterActor;
    case Sender::Owner:
        return isOwner;
    case Sender::OnTurn:
        return IsOnTurn(actor);
    case Sender::OwnerOnTurn:
        return isOwner && IsOnTurn(actor);
    case Sender::OwnerOrOnTurn:
        return isOwner || IsOnTurn(actor);
    }
    return false;
}

bool PvpPlugin::FollowOpening(int actor, RealtimeEvent code, RoomValues& content, Time now) {
    Seat& seat = SeatOf(actor);
    switch (code) {
    case SetName:
        content[1] = seat.Player.Name;
        return true;
    case SetPersonalData:
        content[1] = seat.Player.Rating;
        content[3] = seat.Player.PlayerId;
        return true;
    case UpdateAlivePlayers:
        return content[1].Int() == m_Roster.TurnOrderSize() + 1 && m_Roster.JoinTurnOrder(content[1].Int());
    case Ready:
        return m_Roster.TurnOrderSize() >= actor && !std::exchange(seat.IsReady, true);
    case StartMatch:
        if (!std::ranges::all_of(m_Seats, &Seat::IsReady)) {
            return false;
        }
        Enter(Phase::Opening, now);
        return true;
    case IncMaxHP:
        return m_Roster.ChangeMaxHP(content[0].Int(), content[1].Int());
    default:
        return !IsFree(code) && IsTrueToRecord(code, content);
    }
}

// What a client says about a fighter's identity and life must match the room's own record, or the two boards would
// part from the record that decides the duel.
bool PvpPlugin::IsTrueToRecord(RealtimeEvent code, const RoomValues& content) const {
    const DuelRoster::Fighter* fighter = m_Roster.FindByView(content[0].Int());
    if (!fighter) {
        return true;
    }
    const bool isHero = fighter->Id == fighter->Owner();
    switch (code) {
    case SetHP:
        // A client takes it only before it knows any hit points, which it always does by then.
        return fighter->IsAlive();
    case SetDeath:
        return !fighter->IsAlive();
    case SetId:
        return content[1].Int() == fighter->Id;
    case UnRegisterSummon:
        return content[1].Int() == fighter->Id && !fighter->IsAlive();
    case SetTeam:
        return content[1].Int() == fighter->Owner() - 1;
    case SetMustKill:
        return content[1].Bool() == isHero;
    case RegisterSummon: {
        const DuelRoster::Fighter* summoner = m_Roster.FindById(content[2].Int());
        return content[3].Int() == fighter->Id && !isHero && summoner && summoner->Owner() == fighter->Owner();
    }
    default:
        return true;
    }
}

bool PvpPlugin::FollowDuel(int actor, RealtimeEvent code, const RoomValues& content, Time now) {
    switch (code) {
    case RegisterClient:
    case UpdateAlivePlayers:
    case StartMatch:
        return false;
    case SetFirstTurn:
    case SetTurn:
        if (code == SetFirstTurn ? m_Phase != Phase::Opening
                                 : m_Phase != Phase::Turn || !(IsOnTurn(actor) || actor == GetTurnEnder())) {
            return false;
        }
        Enter(Phase::Changing, now);
        return true;
    case Settled:
        if (m_Phase == Phase::Over || content[1].Int() != m_Barrier.Number() || !m_Barrier.Awaits(actor)) {
            return false;
        }
        if (m_Barrier.Report(actor, content[1].Int())) {
            OnBarrierLifted(now);
        }
        return true;
    case UpdateSummon: {
        const DuelRoster::Fighter* summon = m_Roster.FindById(content[1].Int());
        const DuelRoster::Fighter* onTurn = m_Roster.OnTurn();
        return summon && onTurn && summon->Id != summon->Owner() && content[2].Int() == onTurn->Id &&
               content[3].Bool() && m_Roster.JoinTurnOrder(summon->Id);
    }
    case IncMaxHP:
        return m_Roster.ChangeMaxHP(content[0].Int(), content[1].Int());
    case IncHP:
        ChangeHP(content[0].Int(), content[1].Int(), now);
        return true;
    case NewTurnStarted:
        Audit(actor, content[1][0].Int() == m_Roster.OnTurn()->HP, "hit points");
        return true;
    case NewRoundStarted: // and SetDeath, from a fighter's view
        if (content[0].Int() != RealtimeEvents::SceneView) {
            return IsTrueToRecord(SetDeath, content);
        }
        Audit(actor, content[1].Int() == m_Roster.Round(), "the round");
        return true;
    case ConfirmResult:
        if (m_Phase != Phase::Over || std::exchange(SeatOf(actor).HasConfirmed, true)) {
            return false;
        }
        Audit(actor, content[1].Int() == m_WinnerTeam, "the result");
        return true;
    default:
        return IsTrueToRecord(code, content);
    }
}

void PvpPlugin::ChangeHP(int viewId, int change, Time now) {
    const int turnEnder = GetTurnEnder();
    m_Roster.ChangeHP(viewId, change);
    if (m_Phase < Phase::Ending && !(m_Roster.IsHeroAlive(1) && m_Roster.IsHeroAlive(2))) {
        Enter(Phase::Ending, now);
    } else if (m_Phase == Phase::Turn && GetTurnEnder() != turnEnder) {
        // Or a death in the last second of a turn would make the master the one who stalls.
        m_Deadline = now + kGrace;
    }
}

// The master ends the turn of a fighter that has died on it.
int PvpPlugin::GetTurnEnder() const {
    return m_Roster.OnTurn()->IsAlive() ? m_Roster.OnTurn()->Owner() : kMasterActor;
}

void PvpPlugin::Enter(Phase phase, Time now) {
    m_Phase = phase;
    m_Deadline = now + (phase == Phase::Preparing ? kTimeToPrepare
                        : phase == Phase::Turn    ? m_TurnDuration + kGrace
                                                  : kGrace);
    if (phase == Phase::Changing || phase == Phase::Ending) {
        m_Barrier.Raise();
    }
}

void PvpPlugin::OnBarrierLifted(Time now) {
    if (m_Phase == Phase::Ending) {
        Decide(GetSurvivingTeam());
        return Enter(Phase::Over, now);
    }
    for (Seat& seat : m_Seats) {
        seat.Spent = 0;
    }
    m_Roster.PassTurn();
    Enter(Phase::Turn, now);
}

bool PvpPlugin::IsStalling(int actor, Time now) const {
    if (now <= m_Deadline) {
        return false;
    }
    switch (m_Phase) {
    case Phase::Opening:
        return actor == kMasterActor;
    case Phase::Turn:
        return actor == GetTurnEnder();
    case Phase::Changing:
    case Phase::Ending:
        return m_Barrier.Awaits(actor);
    case Phase::Over:
        return !m_Seats.at(actor - 1).HasConfirmed;
    default:
        return true;
    }
}

void PvpPlugin::Decide(std::optional<int> winnerTeam) {
    const Duelist& first = m_Seats[0].Player;
    const Duelist& second = m_Seats[1].Player;
    m_WinnerTeam = winnerTeam.value_or(RealtimeEvents::Draw);
    m_Result = DuelRecord{.Mode = m_Mode,
                          .PlayerIds = {first.PlayerId, second.PlayerId},
                          .Ratings = {first.Rating, second.Rating},
                          .WinnerTeam = winnerTeam,
                          .Rounds = m_Roster.Round(),
                          .IsRanked = m_IsRanked};
}

std::optional<int> PvpPlugin::GetSurvivingTeam() const {
    for (const int actor : {1, 2}) {
        if (m_Roster.IsHeroAlive(actor)) {
            return actor - 1;
        }
    }
    return std::nullopt;
}

void PvpPlugin::Audit(int actor, bool agrees, std::string_view about) {
    Seat& seat = SeatOf(actor);
    if (!agrees && !std::exchange(seat.HasDisagreed, true)) {
        LogWarning(fmt::format("Player {} disagrees with the room about {}", seat.Player.PlayerId, about));
    }
}

} // namespace server
