/*
 * Plays one side of a duel over a room connection by answering what it hears. OnNotice records
 * each notice and hands events to OnEvent, which makes this player's own replies; on the master it
 * also counts the events of a code and lets LeadOpening start the next step. The opening runs
 * SetName, InitEntity, SetSkin, UpdateAlivePlayers, Ready, StartMatch, SetFirstTurn, and its
 * events go out through Say.
 */
#include "drive/ScriptedDuelist.h"

#include "contract/GameConfigurations.h"
#include "contract/GameMode.h"
#include "contract/rooms/RoomKeys.h"

namespace {

using enum RealtimeEvent;
using RealtimeEvents::SceneView;

int ConnectionView(int actor) {
    return actor * net::kViewsPerActor + 1;
}

} // namespace

net::RoomOptions ScriptedDuelist::RankedRoom(int rating, std::string map) {
    return {.Properties = {{RoomKeys::Elo, rating},
                           {RoomKeys::Version, GameConfigurations::MultiplayerVersion},
                           {RoomKeys::LobbyMode, GameMode::Multiplayer_Classic},
                           {RoomKeys::GameMode, GameMode::Multiplayer_Classic},
                           {RoomKeys::MapName, std::move(map)}},
            .LobbyProperties = {RoomKeys::Elo, RoomKeys::Version, RoomKeys::LobbyMode},
            .Plugins = {RoomKeys::PvpPlugin}};
}

net::RoomOptions ScriptedDuelist::FriendlyRoom() {
    return {.Properties = {{RoomKeys::GameMode, GameMode::Multiplayer_Classic}, {RoomKeys::MapName, "pvp_meadow"}},
            .LobbyProperties = {RoomKeys::GameMode}};
}

void ScriptedDuelist::Say(RealtimeEvent code, int viewId, RoomValues items) {
    // The view id goes first, so in OnEvent content[0] is the view and the caller's items start at
    // content[1].
    items.insert(items.begin(), viewId);
    // The flag goes last and is true only for a view that this actor owns, so it is false for the
    // scene.
    if (!RealtimeEvents::HasShortEnvelope(code))
        items.emplace_back(viewId != SceneView && net::GetViewOwner(viewId) == LocalActor());
    RaiseEvent(static_cast<int>(code), std::move(items));
}

int ScriptedDuelist::CountHeard(RealtimeEvent code) const {
    return static_cast<int>(std::ranges::count(Events, static_cast<int>(code), &net::RoomEvent::Code));
}

void ScriptedDuelist::OnNotice(net::RoomNotice notice, const RoomValues& args) {
    Notices.push_back(notice);
    if (notice == net::RoomNotice::SceneLoad) {
        // Made before anything else, so that it gets the view id that ConnectionView works out;
        // both events below need that id.
        const int connection = Instantiate(RealtimeEvents::ConnectionTemplate);
        Say(SetName, connection, {ClaimedName});
        Say(SetPersonalData, connection, {2999, "no such avatar", "somebody else"});
    } else if (notice == net::RoomNotice::RoomList) {
        ListedRooms.clear();
        for (const RoomValue& room : args[1].List())
            ListedRooms.push_back(room.List()[0].Text());
    } else if (notice == net::RoomNotice::Instantiated) {
        AnnounceSummon(args[0].Int(), args[1].Text());
    } else if (notice == net::RoomNotice::Event) {
        // Stored before OnEvent runs, because the count there must include this event.
        Events.push_back({args[0].Int(), args[1].Int(), args[2].List()});
        OnEvent(static_cast<RealtimeEvent>(args[0].Int()), args[2].List());
    }
}

void ScriptedDuelist::OnEvent(RealtimeEvent code, const RoomValues& content) {
    if (code == InitEntity && content[0].Int() == ConnectionView(LocalActor()))
        Say(SetSkin, Instantiate(RealtimeEvents::PlayerTemplate, {"0,0", kHeroHP}), {0, 0, 0});
    if (code == UpdateAlivePlayers && content[1].Int() == LocalActor())
        Say(Ready, ConnectionView(LocalActor()), {0});
    // The barrier goes up with each turn event even while Settles is false, so the numbers stay
    // right when it is set again: the first turn is 1, the next 2.
    if ((code == SetFirstTurn || code == SetTurn) && (++m_Barrier, Settles))
        Say(Settled, SceneView, {m_Barrier});
    // Equality makes the step happen once; a later event of the same code takes the count past it.
    if (IsMasterClient() && CountHeard(code) == GameConfigurations::MatchPlayers)
        LeadOpening(code);
}

// As the master, it puts another's summon right after that player's hero, which is where the tests make them.
void ScriptedDuelist::AnnounceSummon(int viewId, const std::string& templateName) {
    const int owner = net::GetViewOwner(viewId);
    const bool isSummon =
        templateName != RealtimeEvents::ConnectionTemplate && templateName != RealtimeEvents::PlayerTemplate;
    if (IsMasterClient() && isSummon && owner != LocalActor())
        Say(UpdateSummon, SceneView, {viewId, owner, true});
}

// Each step follows when both players have taken the one before.
void ScriptedDuelist::LeadOpening(RealtimeEvent code) {
    for (const int actor : {1, 2}) {
        if (code == SetName)
            Say(InitEntity, ConnectionView(actor), {GameMode::Multiplayer_Classic});
        else if (code == SetSkin)
            Say(UpdateAlivePlayers, SceneView, {actor});
    }
    // Outside the loop, since the match starts once and not once for each player.
    if (code == Ready) {
        Say(StartMatch, SceneView, {0});
        Say(SetFirstTurn, SceneView, {0});
    }
}
