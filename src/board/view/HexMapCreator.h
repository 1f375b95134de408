#pragma once

#include "board/grid/HexMap.h"
#include "board/layouts/MapData.h"
#include "board/view/HexComponent.h"
#include "engine/scene/Component.h"
#include "engine/world/ViewStock.h"

/// Builds the board of a match, and maps between its hexes, their scene objects and places in the world.
class HexMapCreator : public Component {
public:
    Event<> OnHexMapCreated;

    /// Builds the board; once there is one, only changes its tiles to those of the layout.
    void CreateMap(std::string_view mapName);
    void CreateMap(const MapData& layout);
    /// Has the tiles' views of the board of that layout made ahead, while the battle's scene is built beneath the
    /// loading screen, for the match that will build it. A board of another layout makes its own.
    void PrepareMap(std::string_view mapName, EnvironmentType environment);
    bool IsMapCreated() const { return m_MapData.has_value(); }
    /// The scene's tilt of the board away from the camera, in degrees; the board takes it when it is built.
    void SetRotationX(int degrees) { m_RotationX = degrees; }
    /// How much shorter the tilt makes the board look: 1 when it is not tilted.
    float GetForeshortening() const { return m_Foreshortening; }

    /// Empty until the board is built.
    const HexMap& GetHexMap() const { return m_HexMap; }
    /// The layout last asked for.
    const MapData& GetMapData() const { return m_MapData.value(); }

    /// Each is null when there is no such tile.
    Hex* GetHex(std::string_view hexId) const { return m_HexMap.GetHex(hexId); }
    Hex* GetHex(const SceneObject& hexGO) const;
    Hex* GetHexAt(Vec2 worldPosition) const;
    Ref<SceneObject> GetHexGO(const Hex* hex) const;
    Ref<HexComponent> GetHexComponent(const Hex* hex) const;
    const std::vector<Ref<HexComponent>>& GetHexComponents() const { return m_HexComponents; }

    /// The middle of the tile's face.
    Vec2 GetPosition(const Hex& hex) const;
    /// Where the feet of whatever stands on the tile go.
    Vec2 GetCenterPosition(const Hex& hex) const;
    /// The faces of all tiles, in the world.
    Rect GetBounds() const;

    /// The four corners, in the order in which they are handed out.
    std::vector<Hex*> GetSpawnHexes(bool teamMatch) const;
    Hex* GetSpawnHex(int playerIndex, bool teamMatch) const;
    bool IsSpawnHex(std::string_view hexId) const;
    bool IsTopYHex(std::string_view hexId) const;

private:
    static constexpr size_t kHeldProps = 16;

    void CreateHexMap();
    /// Tilts the board away from the camera by the scene's angle: seen from straight ahead, it is shortened in y.
    void SetMapRotation();
    /// Lowers the board where the tiles show no undergrounds, and further for a tall map.
    void SetMapPosition();
    void ModifyHexMap();
    /// From a place on the flat board, from its origin, to where it is seen on the tilted one, and back.
    Vec2 Tilted(Vec2 flat) const { return {flat.X, flat.Y * m_Foreshortening}; }
    Vec2 Untilted(Vec2 seen) const { return {seen.X, seen.Y / m_Foreshortening}; }

    std::optional<MapData> m_MapData;
    HexMap m_HexMap;
    std::vector<Ref<HexComponent>> m_HexComponents;
    int m_RotationX = 0;
    /// The cosine of the board's tilt.
    float m_Foreshortening = 1;
    /// The tiles' views, made while the battle's scene is built ahead: enough for a board of the usual size, or those
    /// of the board that the match will build.
    ViewStock m_HeldTileViews{HexComponent::kViewFiles, MapData::DefaultColumns* MapData::DefaultRows,
                              ui::Layer::Ground};
    /// Enough for the scenery of most layouts; the tiles beyond it make their own.
    ViewStock m_HeldPropViews{HexComponent::kPropFiles, kHeldProps, ui::Layer::World};
};
