#pragma once

#include "board/grid/Hex.h"
#include "board/tiles/EnvironmentType.h"
#include "engine/world/ViewStock.h"
#include "engine/world/WorldView.h"

#include <array>

enum class TargetType;
struct HexDataType;
struct HexVisuals;

/// The view of one tile: its ground, what stands on it, and its highlights.
class HexComponent : public Component {
public:
    /// The files of the views that every tile shows, for a stock of them made ahead.
    static constexpr std::array kViewFiles{"board/view/HexContour.qml", "board/view/HexComponent.qml"};
    /// The file of what stands on the few tiles that show something, for a smaller stock.
    static constexpr std::array kPropFiles{"board/view/HexProp.qml"};
    /// The file of the picture laid over the whole of a `Texture` kind's tile.
    static constexpr const char* kTextureFile = "board/view/HexTexture.qml";

    /// Its views come from `tiles` and, when it shows a prop as it is made, `props`, while they have some.
    HexComponent(Hex& hex, EnvironmentType environment, bool isFrontEdge, ViewStock& tiles, ViewStock& props);

    /// The views of a tile of `kind`, in the look that it gives them before it is placed, for a stock of a board's
    /// views made ahead of it: those of every tile in `tiles`, and what stands on it, if anything, in `props`.
    static void AddViewsAhead(const HexDataType& kind, EnvironmentType environment, bool isFrontEdge,
                              std::vector<ViewStock::Entry>& tiles, std::vector<ViewStock::Entry>& props);
    /// Draws in the background the pictures of a tile lit as a move, which the first turn shows on many tiles at once.
    static void DrawMoveHighlightsAhead();
    /// Draws in the background, at the world's zoom, what stands on a tile of that kind, which the match's start may
    /// lay.
    static void DrawPropAhead(const HexDataType& kind, EnvironmentType environment);

    /// The looks whose sprite is the ground of a tile of `kind`: the base kind's where something stands on it.
    static const HexVisuals& GroundLooksOf(const HexDataType& kind);

    Hex& GetHex() const { return m_Hex; }
    /// Shows the tile's present kind after `delay` seconds.
    void Refresh(EnvironmentType environment, float delay);
    /// The ground drawn below the tile where the board's edge shows it; none for an empty sprite.
    void SetUnderground(const std::string& sprite);
    std::string GetUnderground() const;

    void ActivateMoveHighlight(int moveCost);
    /// Lit in the colour of what can be cast at on it, with motes of that colour; unlit for nothing.
    void ActivateRangeHighlight(TargetType target);
    /// Shows the motes that rise from the tile, in that colour.
    void SetHexEffectColor(const std::string& color);
    bool HasEffect() const;
    std::string GetEffectTint() const;
    void HideHighlight();
    bool IsHighlighted() const { return m_IsHighlighted; }
    /// Warns that the tile turns void next round.
    void ActivateVoidHighlight(bool activate);
    bool IsVoidHighlighted() const { return m_IsVoidHighlighted; }
    /// While a skill is aimed: puts the tile behind the board's shade, or before it where the skill reaches, and
    /// lets what stands on it be seen through.
    void SetFov(bool hidden);
    /// Back to its place once aiming ends.
    void ResetFov();
    /// The order of its ground and of what stands on it, from the kind's sort layer and the row.
    void SetSortLayer(int order);
    /// Squashes the tile's pictures in y as the board's tilt does; 1 is not tilted.
    void SetForeshortening(float foreshortening);
    /// Empty while the ground is hidden.
    std::string GetGroundSprite() const;
    std::string GetGroundTint() const;
    /// Empty unless the kind lays a picture over the whole tile.
    std::string GetTextureSprite() const;
    /// What stands on the tile; empty for none.
    std::string GetEnvironmentSprite() const;
    /// The kind's scale of what stands on the tile, in x and y.
    Vec2 GetEnvironmentScale() const;
    float GetGroundOrder() const;
    float GetTextureOrder() const;
    float GetPropOrder() const;

    void PlayHitAnimation();
    void PlayCollapseAnimation();

private:
    void OnCreate() override;
    void Reskin();
    void SetHighlight(std::string_view style, int moveCost = 0);

    Hex& m_Hex;
    EnvironmentType m_Environment;
    bool m_IsFrontEdge;
    int m_BaseSortLayer;
    // The ground lies in the world's flat layer, out of which a tile steps only before the board's shade.
    WorldView m_Contour{kViewFiles[0], ui::Layer::Ground};
    WorldView m_Ground{kViewFiles[1], ui::Layer::Ground};
    WorldView m_Texture{kTextureFile, ui::Layer::Ground};
    WorldView m_Prop{kPropFiles[0]};
    RoutineHandle m_PendingReskin;
    bool m_IsHighlighted = false;
    bool m_IsVoidHighlighted = false;
    bool m_IsGroundHidden = false;
    /// The ground's tint in its kind's look, which the shade of aiming may change.
    std::string m_BaseColor = "#ffffff";
};
