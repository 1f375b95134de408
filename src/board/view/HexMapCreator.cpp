/*
 * Builds the board of a match from a layout and converts between its hexes, their views and world
 * positions. `PrepareMap` can stock the tiles' views ahead; `CreateMap` then builds one scene
 * object per hex or, if a board is already there, changes the kinds of its hexes. Positions come
 * from `HexMetrics`, squashed by the tilt and moved by the object's own position, so both have to
 * be set before tiles are placed.
 */
#include "board/view/HexMapCreator.h"

#include "board/grid/HexMetrics.h"
#include "board/layouts/GameMaps.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "engine/core/Log.h"
#include "match/background/MatchBackground.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void HexMapCreator::CreateMap(std::string_view mapName) {
    CreateMap(GameMaps::Get().GetMap(mapName));
}

void HexMapCreator::CreateMap(const MapData& layout) {
    const bool hadBoard = IsMapCreated();
    m_MapData = layout;
    if (hadBoard) {
        Log::Info("[HexMapCreator] HexMap already visible, modifying data");
        ModifyHexMap();
        return;
    }
    Log::Info("[HexMapCreator] Create Map: {} ({},{})", layout.Name, layout.Columns, layout.Rows);
    CreateHexMap();
}

void HexMapCreator::PrepareMap(std::string_view mapName, EnvironmentType environment) {
    // A name with no layout gets a random one, which is rolled only as the board is built.
    const MapData* layout = GameMaps::Get().FindMap(mapName);
    if (!layout)
        return;
    const HexDataTypes& kinds = HexDataTypes::Get();
    std::vector<ViewStock::Entry> tiles;
    std::vector<ViewStock::Entry> props;
    for (int row = 0; row < layout->Rows; ++row) {
        for (int column = 0; column < layout->Columns; ++column)
            HexComponent::AddViewsAhead(kinds.GetHexType(layout->GetHexTypeId(column, row)), environment, row == 0,
                                        tiles, props);
    }
    m_HeldTileViews = ViewStock(tiles, ui::Layer::Ground);
    m_HeldPropViews = ViewStock(props, ui::Layer::World);
}

void HexMapCreator::CreateHexMap() {
    const HexDataTypes& kinds = HexDataTypes::Get();
    const EnvironmentType environment = Find<HexMapState>()->GetEnvType();
    m_HexMap = HexMap(m_MapData->Columns, m_MapData->Rows, kinds.GetBaseHexType());
    SetMapRotation();
    SetMapPosition();
    for (Hex* hex : m_HexMap.GetHexes()) {
        // The kind is set before the view is made, because the constructor of `HexComponent` reads
        // it to choose its views.
        hex->SetData(kinds.GetHexType(m_MapData->GetHexTypeId(hex->GetColumn(), hex->GetRow())));
        const auto assemble = [&](SceneObject& object) {
            object.SetPosition(GetPosition(*hex));
            // Appended in the order of `GetHexes`, on which `GetHexComponent` relies when it uses
            // `IndexOf` as the index.
            m_HexComponents.emplace_back(
                &object.Add<HexComponent>(*hex, environment, hex->GetRow() == 0, m_HeldTileViews, m_HeldPropViews));
            m_HexComponents.back()->SetForeshortening(m_Foreshortening);
        };
        Instantiate("Hex (" + hex->GetID() + ")", assemble, &Object());
    }
    // Views left over, for instance from preparing a different layout, are let go once the tiles
    // have had their pick.
    m_HeldTileViews.Clear();
    m_HeldPropViews.Clear();
    OnHexMapCreated.Raise();
}

void HexMapCreator::SetMapRotation() {
    // The factor by which the rows draw together: a rotation of 60 degrees gives 0.5, none gives
    // 1.
    m_Foreshortening = std::cos(static_cast<float>(m_RotationX) * std::numbers::pi_v<float> / 180);
}

void HexMapCreator::SetMapPosition() {
    constexpr float kNoUndergroundOffset = -0.2f;
    constexpr float kTallMapOffset = -1;
    constexpr int kRowsOfShortMap = 6;
    // The offsets are added to the present position, so a second call would shift the board again;
    // `CreateMap` gets here only when there is no board yet. Seven rows move it by -1, and by -1.2
    // if the undergrounds are hidden too.
    Vec2 position = Object().Position();
    if (MatchBackground::HideAllUndergrounds())
        position.Y += kNoUndergroundOffset;
    if (m_MapData->Rows > kRowsOfShortMap)
        position.Y += kTallMapOffset;
    Object().SetPosition(position);
}

void HexMapCreator::ModifyHexMap() {
    // The existing hexes keep their places, and only their kinds are looked up in the new layout.
    for (const Hex* hex : m_HexMap.GetHexes())
        Find<HexMapState>()->UpdateHex(hex->GetID(), m_MapData->GetHexTypeId(hex->GetColumn(), hex->GetRow()));
}

Hex* HexMapCreator::GetHex(const SceneObject& hexGO) const {
    const Ref<HexComponent> view = hexGO.Get<HexComponent>();
    return view ? &view->GetHex() : nullptr;
}

Hex* HexMapCreator::GetHexAt(Vec2 worldPosition) const {
    // Undoes `GetPosition` in reverse: first the board's position comes off, then the tilt.
    return m_HexMap.GetHex(HexMetrics::GetCoordinatesAt(Untilted(worldPosition - Object().Position())));
}

Ref<SceneObject> HexMapCreator::GetHexGO(const Hex* hex) const {
    const Ref<HexComponent> view = GetHexComponent(hex);
    return view ? &view->Object() : nullptr;
}

Ref<HexComponent> HexMapCreator::GetHexComponent(const Hex* hex) const {
    return hex ? m_HexComponents.at(m_HexMap.IndexOf(*hex)) : nullptr;
}

Vec2 HexMapCreator::GetPosition(const Hex& hex) const {
    return Object().Position() + Tilted(HexMetrics::GetPosition(hex.Coordinates));
}

Vec2 HexMapCreator::GetCenterPosition(const Hex& hex) const {
    return GetPosition(hex) + Tilted(HexMetrics::kStandingOffset);
}

Rect HexMapCreator::GetBounds() const {
    const Vec2 tile{HexMetrics::kWidth, HexMetrics::kHeight};
    // The right edge is taken from row 1 if there is one, as its tiles can lie farther right than
    // those of row 0. The positions are tile centres, so half a tile is added on each side.
    const float right = HexMetrics::GetPosition({m_HexMap.Columns() - 1, m_HexMap.Rows() > 1 ? 1 : 0}).X;
    const float top = HexMetrics::GetPosition({0, m_HexMap.Rows() - 1}).Y;
    return {Object().Position() + Tilted(tile * -0.5f), Tilted(Vec2{right, top} + tile)};
}

std::vector<Hex*> HexMapCreator::GetSpawnHexes(bool teamMatch) const {
    Hex* bottomLeft = m_HexMap.GetHex(0, 0);
    Hex* bottomRight = m_HexMap.GetHex(m_HexMap.Columns() - 1, 0);
    Hex* topLeft = m_HexMap.GetHex(0, m_HexMap.Rows() - 1);
    Hex* topRight = m_HexMap.GetHex(m_HexMap.Columns() - 1, m_HexMap.Rows() - 1);
    // Players 0 and 1 start on the left side in a team match and at opposite corners otherwise.
    if (teamMatch)
        return {bottomLeft, topLeft, topRight, bottomRight};
    return {bottomLeft, topRight, bottomRight, topLeft};
}

Hex* HexMapCreator::GetSpawnHex(int playerIndex, bool teamMatch) const {
    // Clamped below too: a negative index would read before the list.
    return GetSpawnHexes(teamMatch)[std::clamp(playerIndex, 0, 3)];
}

bool HexMapCreator::IsSpawnHex(std::string_view hexId) const {
    const Hex* hex = GetHex(hexId);
    // Either order holds the same four corners, so the flag makes no difference here.
    return hex && std::ranges::count(GetSpawnHexes(true), hex) > 0;
}

bool HexMapCreator::IsTopYHex(std::string_view hexId) const {
    const Hex* hex = GetHex(hexId);
    return hex && hex->GetRow() == m_HexMap.Rows() - 1;
}
