/*
 * Changes the tiles of a match and answers who stands on them. The bulk methods roll a whole list
 * of changes before handing it on, and both single and bulk changes end in `ApplyHex`, which
 * writes record, tile, stats and view. Occupation has two sources: the manned flags, which
 * `RefreshHexMannedStates` rebuilds, and the living entities' own positions, which
 * `GetEntityOnHex` reads. `OnCreate` must run first, since it finds the map and the match that the
 * rest relies on.
 */
#include "board/state/HexMapState.h"

#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "match/referee/MatchState.h"

#include <algorithm>

namespace {

constexpr float kScatterChance = 0.3f;
constexpr float kOpeningScatterChance = 0.7f;

// The first roll chooses between base and special, the second which special kind. With a chance of
// 0.3, a roll of 0.25 is special and one of 0.3 is base.
int RollKind(float specialChance) {
    const bool isSpecial = Dice().Value() < specialChance;
    return isSpecial ? Dice().Range(1, HexDataTypes::Get().GetNonOreTileTypeAmount()) : HexDataTypes::BaseHexId;
}

} // namespace

void HexMapState::OnCreate() {
    m_MapCreator = Find<HexMapCreator>();
    m_MatchState = Find<MatchState>();
}

const HexMap& HexMapState::Map() const {
    return m_MapCreator->GetHexMap();
}

void HexMapState::UpdateHex(const std::string& hexId, int typeId, float delay) {
    ApplyHex(hexId, typeId, delay);
}

// Only the views are staggered: with an increase of 0.1, three tiles change kind in this one call
// and show it after 0, 0.1 and 0.2 seconds. It calls `ApplyHex` directly, so an override of
// `UpdateHex` does not see these changes.
void HexMapState::UpdateAllHexes(const std::vector<HexChange>& changes, float delayIncrease) {
    float delay = 0;
    for (const HexChange& change : changes) {
        ApplyHex(change.HexId, change.TypeId, delay);
        delay += delayIncrease;
    }
}

void HexMapState::ApplyHex(const std::string& hexId, int typeId, float delay) {
    Hex* hex = Map().GetHex(hexId);
    // An unknown id leaves the record untouched as well, and a batch goes on with its next change.
    if (!hex) {
        Log::Warning("[HexMapState] There is no hex \"{}\" to change", hexId);
        return;
    }
    // The record, the stats and the view are brought up to date before anybody hears of the change: a listener may
    // change this tile again, and the later steps of this change would then undo that one's, leaving the wrong kind's
    // bonus, picture and record.
    m_HexDataMap[hexId] = typeId;
    hex->SetData(HexDataTypes::Get().GetHexType(typeId));
    // Whoever stands here is asked, whatever the manned flag says: a flag cleared by another fighter's leaving would
    // leave the old kind's bonus on this one.
    if (const Ref<IEntity> entity = GetEntityOnHex(hexId))
        entity->GetStats()->RefreshHexStats();
    m_MapCreator->GetHexComponent(hex)->Refresh(GetEnvType(), delay);
    OnHexDataChanged.Raise(hexId);
}

void HexMapState::SetHexType(const std::string& hexId, int typeId, float delay) {
    // Compared with the record, not the tile: a tile not yet changed through `ApplyHex` has no
    // entry and is updated even if it already has that kind.
    const auto recorded = m_HexDataMap.find(hexId);
    if (recorded != m_HexDataMap.end() && recorded->second == typeId)
        return;
    // The random id is settled before `UpdateHex`, so that an override and the record get a real
    // kind instead of -1.
    const bool isRandom = typeId == HexDataTypes::kRandomPassableId;
    UpdateHex(hexId, isRandom ? HexDataTypes::Get().GetRandomDataType(true).Id : typeId, delay);
}

void HexMapState::CreateBaseTile(const std::string& hexId) {
    UpdateHex(hexId, HexDataTypes::BaseHexId);
}

std::string HexMapState::CreateObjectTile(int typeId) {
    const std::vector<Hex*> sites = Map().GetHexes([](const Hex& hex) {
        const int kind = hex.Data().Id;
        return !hex.IsManned && (kind == HexDataTypes::BaseHexId || kind == HexDataTypes::MountainHexId);
    });
    if (sites.empty())
        return {};
    const std::string& hexId = Dice().Pick(sites)->GetID();
    UpdateHex(hexId, typeId);
    return hexId;
}

void HexMapState::RandomizeAllHexes(const std::vector<int>& typeIds, float delayIncrease) {
    std::vector<HexChange> changes;
    for (const Hex* hex : Map().GetHexes())
        changes.push_back({hex->GetID(), Dice().Pick(typeIds)});
    // Views change in list order, so the shuffle scatters the change over the board.
    Dice().Shuffle(changes);
    UpdateAllHexes(changes, delayIncrease);
}

void HexMapState::RandomizeNonMannedHexes(float delayIncrease) {
    std::vector<HexChange> changes;
    for (const Hex* hex : Map().GetHexes()) {
        const int typeId = RollKind(kScatterChance);
        // Manned tiles change too; only an impassable roll is dropped for them, so that nobody
        // ends up standing on an impassable tile.
        if (!hex->IsManned || !HexDataTypes::Get().GetHexType(typeId).IsImpassable())
            changes.push_back({hex->GetID(), typeId});
    }
    Dice().Shuffle(changes);
    UpdateAllHexes(changes, delayIncrease);
}

void HexMapState::RandomizeModifableHexes() {
    std::vector<HexChange> changes;
    for (const Hex* hex : GetNonMannedHexes()) {
        if (!m_MapCreator->IsSpawnHex(hex->GetID()))
            changes.push_back({hex->GetID(), RollKind(kOpeningScatterChance)});
    }
    UpdateAllHexes(changes, 0);
}

void HexMapState::FillHexes(int layer, bool fillHorizontal) {
    std::vector<HexChange> changes;
    for (const Hex* hex : GetHexesToFill(layer, fillHorizontal)) {
        // On a breadth of 7, layer 3 yields tile 3 twice (3 and 7 - 1 - 3), and without this check
        // it would be changed and announced twice.
        if (std::ranges::find(changes, hex->GetID(), &HexChange::HexId) == changes.end())
            changes.push_back({hex->GetID(), HexDataTypes::VoidHexId});
    }
    UpdateAllHexes(changes, 0);
}

std::vector<Hex*> HexMapState::GetHexesToFill(int layer, bool fillHorizontal) const {
    const int length = fillHorizontal ? Map().Columns() : Map().Rows();
    const int breadth = fillHorizontal ? Map().Rows() : Map().Columns();
    std::vector<Hex*> hexes;
    // With 9 columns and 7 rows, layer 1 without `fillHorizontal` takes columns 1 and 7 over rows
    // 1 to 5, ten tiles. Once twice the layer reaches the length, the result is empty.
    for (int along = layer; along < length - layer; ++along) {
        for (const int across : {layer, breadth - 1 - layer}) {
            Hex* hex = fillHorizontal ? Map().GetHex(along, across) : Map().GetHex(across, along);
            if (hex)
                hexes.push_back(hex);
        }
    }
    return hexes;
}

void HexMapState::RefreshHexMannedStates() {
    // All flags are cleared first, so tiles that were left, or whose fighter died, become free.
    for (Hex* hex : Map().GetHexes())
        hex->IsManned = false;
    for (const Ref<IEntity>& entity : m_MatchState->GetAliveEntities()) {
        if (Hex* hex = entity->GetHex())
            hex->IsManned = true;
    }
}

Ref<IEntity> HexMapState::GetEntityOnHex(std::string_view hexId) const {
    for (const Ref<IEntity>& entity : m_MatchState->GetAliveEntities()) {
        if (entity->GetHexId() == hexId)
            return entity;
    }
    return nullptr;
}

std::vector<Hex*> HexMapState::GetMannedHexes() const {
    return Map().GetHexes(&Hex::IsManned);
}

std::vector<Hex*> HexMapState::GetNonMannedHexes() const {
    return Map().GetHexes(std::not_fn(&Hex::IsManned));
}

std::vector<Hex*> HexMapState::GetPassableHexes() const {
    return Map().GetHexes(&Hex::IsFree);
}

std::vector<Hex*> HexMapState::GetHexesOfType(int typeId) const {
    return Map().GetHexes([=](const Hex& hex) { return hex.Data().Id == typeId; });
}

std::vector<Hex*> HexMapState::GetHexesInDistance(const Hex& source, int distance) const {
    return Map().GetHexesInDistance(source, distance);
}

// A plain board foresees no change, so today's danger stands; a board that knows its next change
// overrides this.
int HexMapState::GetNextRoundDangerIndex(const Hex& hex) const {
    return hex.Data().Danger;
}
