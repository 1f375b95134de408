/*
 * Sends tile changes to the room as events and applies them when they come back, so that the
 * clients change their boards on the same events. Single and bulk changes both end in ApplyAll,
 * which hands them to the base class. A fill by the client on turn is the exception: it applies at
 * once and is sent to the others alone.
 */
#include "multiplayer/match/N_HexMapState.h"

#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "multiplayer/match/DuelRoom.h"

using enum RealtimeEvent;

N_HexMapState::N_HexMapState() : ChallengeHexMapState(EnvironmentType::Any, true) {}

EnvironmentType N_HexMapState::GetEnvType() const {
    if (m_DrawnEnvironment == EnvironmentType::Any)
        m_DrawnEnvironment = Looks().Value() < 0.5f ? EnvironmentType::Sewer : EnvironmentType::Void;
    return m_DrawnEnvironment;
}

void N_HexMapState::OnCreate() {
    ChallengeHexMapState::OnCreate();
    m_MatchState->OnMatchStarted.Subscribe(this, &N_HexMapState::OnMatchStarted);
    NetworkView& view = DuelRoom::SceneView();
    // One change arrives as {id, type} and is wrapped into a list of one pair, the shape that
    // ApplyAll reads.
    view.On(UpdateHexData).Subscribe(this, [this](const DuelEvent& event) { ApplyAll(RoomValues(1, event.Items)); });
    view.On(UpdateHexDataAll).Subscribe(this, [this](const DuelEvent& event) { ApplyAll(event[0].List()); });
}

void N_HexMapState::OnMatchStarted() {
    // The master alone draws the random tiles, or each client would send a draw of its own.
    if (Find<DuelRoom>()->IsMaster() && m_MapCreator->GetMapData().IsRandom())
        RandomizeModifableHexes();
}

void N_HexMapState::UpdateHex(const std::string& hexId, int typeId, float) {
    if (!hexId.empty() && typeId >= 0)
        DuelRoom::SceneView().Raise(UpdateHexData, {hexId, typeId});
}

void N_HexMapState::UpdateAllHexes(const std::vector<HexChange>& changes, float) {
    RoomValues pairs;
    for (const HexChange& change : changes)
        pairs.emplace_back(RoomValues{change.HexId, change.TypeId});

    if (m_IsFilling) {
        ApplyAll(pairs);
        // This board has the tiles already, so the event must not come back to it.
        DuelRoom::SceneView().RaiseToOthers(UpdateHexDataAll, RoomValues(1, pairs));
    } else {
        // The whole list travels as the event's first item, which the handler reads back with
        // event[0].List().
        DuelRoom::SceneView().Raise(UpdateHexDataAll, RoomValues(1, pairs));
    }
}

// The client on turn fills at once, as its fighter is about to feel the tile that it stands on.
void N_HexMapState::Fill() {
    const Ref<IEntity> onTurn = m_MatchState->GetEntityOnTurn();
    // The flag holds just for the base call, where it switches UpdateAllHexes to applying at once.
    // The other client skips its own fill and takes the tiles from the event.
    m_IsFilling = onTurn && onTurn->IsMine();
    if (m_IsFilling)
        ChallengeHexMapState::Fill();
    m_IsFilling = false;
}

void N_HexMapState::ApplyAll(const RoomValues& pairs) {
    std::vector<HexChange> changes;
    for (const RoomValue& pair : pairs) {
        // A kind that this client lacks is its ground, as anywhere else.
        if (Map().GetHex(pair[0].Text()))
            changes.push_back({pair[0].Text(), pair[1].Int()});
    }
    // The base version is named outright, as the override here would raise the event again instead
    // of changing the board.
    ChallengeHexMapState::UpdateAllHexes(changes, 0);
}
