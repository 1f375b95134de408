#include "multiplayer/menu/PvPUI.h"

#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/transitions/UITransition.h"
#include "multiplayer/history/PvpMatchLogsUI.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "multiplayer/menu/RealtimeQuickPlayUI.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/rooms/RealtimeJoinRoomUI.h"
#include "multiplayer/tokens/PvpTokens.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/leaderboards/BackendLeaderboard.h"

#include <fmt/format.h>

void PvPUI::OnCreate() {
    m_History.OnClicked.Subscribe(this, [] { Find<PvpMatchLogsUI>()->Open(); });
    m_Ranks.OnClicked.Subscribe(this, [] { Find<BackendLeaderboard>()->Open(); });
    m_Rooms.OnClicked.Subscribe(this, [] { Find<RealtimeJoinRoomUI>()->OpenRoomsClick(true); });
    m_GearMode.OnClicked.Subscribe(this, [this] { Launch(GameMode::Multiplayer_Classic); });
    m_SkillMode.OnClicked.Subscribe(this, [this] { Launch(GameMode::Multiplayer_Skill); });
    Find<EloScore>()->OnUpdated.Subscribe(this, &PvPUI::SetRankTexts);
    SetRankTexts();
}

void PvPUI::Open(bool open) {
    using namespace TransitionID;
    Find<UITransition>()->FadeThrough(open ? FadeSteps{PvpUIOpenID, PvpUIOutOpenID}
                                           : FadeSteps{PvpUICloseID, PvpUIOutCloseID},
                                      {this, [this, open] { SetOpen(open); }});
}

void PvPUI::SetOpen(bool open) {
    m_View.SetVisible(open);
    if (open && !std::exchange(m_IsFetched, true))
        Start(FetchData());
    OnOpened.Raise(open, *this);
}

Routine PvPUI::FetchData() {
    const Ref<BackendAPI> backend = Find<BackendAPI>();
    // The report of the last match may still be on its way.
    co_await backend->RequestsFinished();
    backend->GetPlayerProfile(Find<BackendAuthentication>()->GetPlayerId(), {this, &PvPUI::OnGotProfile});
}

void PvPUI::OnGotProfile(const PlayerProfile& profile) {
    // The skill rating is read back too: the server may settle a duel otherwise than the local estimate (a friendly
    // duel, the day's cap with one opponent, a match cut short), and the arena would go on showing a rating it lacks.
    Find<EloScore>()->SetEloScores(profile.Statistics);
    // A count that the profile lacks keeps the text that it had.
    for (const auto& [name, text] :
         {std::pair{GameStatics::KEY_PVP_WINS, "wins"}, {GameStatics::KEY_PVP_LOSSES, "losses"}}) {
        if (const std::optional<int> count = FindStatistic(profile.Statistics, name))
            m_View.Set(text, std::to_string(*count));
    }
    Find<PvpTokens>()->FetchTokensBackend();
}

void PvPUI::SetRankTexts() {
    const EloScore& elo = *Find<EloScore>();
    const int rating = elo.GetEloScore(GameMode::Multiplayer_Classic);
    const PvpLeague& league = PvpLeagues::GetLeague(rating);
    const PvpLeague* next = PvpLeagues::GetNextLeague(rating);
    m_View.Set({{"rating", rating},
                {"skillRating", elo.GetEloScore(GameMode::Multiplayer_Skill)},
                {"league", EnumName(league.League)},
                {"leagueIcon", league.Icon},
                {"goal", next ? fmt::format("{} at {}", EnumName(next->League), league.MaxElo) : ""}});
}

void PvPUI::Launch(GameMode mode) {
    if (!Find<ModularPopupUI>()->ShowNoSkillsSelectedWarning())
        Find<RealtimeQuickPlayUI>()->ConnectAndPlay(mode);
}
