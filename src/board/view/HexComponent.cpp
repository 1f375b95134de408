/*
 * Shows one tile through four views, its contour, ground, texture and prop, which follow its scene
 * object. `Reskin` reads the hex's present kind for sprites and colours, at creation and after a
 * `Refresh`; highlights and aiming then change single properties on top. The draw order is the
 * kind's sort layer plus the row's base order, until `SetFov` swaps it for one relative to the
 * shade and `ResetFov` puts it back. The static methods describe or draw the same views before a
 * tile exists, so their conditions and values have to match those of a live tile.
 */
#include "board/view/HexComponent.h"

#include "board/grid/HexMetrics.h"
#include "board/tiles/HexDataType.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/BoardOrder.h"
#include "engine/world/ViewStock.h"
#include "engine/world/WorldView.h"
#include "foundation/text/GameColors.h"
#include "skills/SkillEnums.h"

namespace {

std::string_view RangeStyle(TargetType target) {
    // A tile in range with nothing on it to cast at stays unlit: it stands out only by not being shaded.
    switch (target) {
    case TargetType::Enemy:
    case TargetType::Tile:
        return "enemy";
    case TargetType::None:
        return "";
    default:
        return "friend";
    }
}

const char* HighlightTint(std::string_view style) {
    if (style == "move")
        return GameColors::HEX_COLOR_GREEN;
    if (style == "friend")
        return GameColors::HEX_COLOR_BLUE;
    if (style == "enemy")
        return GameColors::HEX_COLOR_RED;
    return "#ffffff";
}

/// A tint of "#aarrggbb" whose alpha is below a half is raised to 0.7.
std::string AtLeastOpaque(const std::string& tint) {
    // An opaque "#rrggbb" has 7 characters and returns unchanged. For "#40ffffff" the alpha is
    // 0x40 = 64, below 128, so the result is "#b3ffffff", where 0xb3 = 179 is about 0.7 of 255.
    if (tint.size() != 9 || std::stoi(tint.substr(1, 2), nullptr, 16) >= 128)
        return tint;
    return "#b3" + tint.substr(3);
}

std::string_view UndersideOf(bool isFrontEdge) {
    return isFrontEdge ? "tiles/underside" : "";
}

/// A kind whose own sprite is its ground: there is more to see there than plain ground, which a highlight must not
/// hide.
bool IsSpecial(const HexDataType& kind) {
    return kind.Id != HexDataTypes::BaseHexId && kind.Visuals.SpriteType != SpriteType::Environment;
}

} // namespace

HexComponent::HexComponent(Hex& hex, EnvironmentType environment, bool isFrontEdge, ViewStock& tiles, ViewStock& props)
    : m_Hex(hex),
      m_Environment(environment),
      m_IsFrontEdge(isFrontEdge),
      m_BaseSortLayer(BoardOrder::RowOrder(hex.GetRow())) {
    // The stocks are asked before `OnCreate` sets anything on the views. Texture and prop are
    // borrowed under the same conditions by which `AddViewsAhead` stocks them, so the two have to
    // change together.
    tiles.Lend(m_Contour);
    tiles.Lend(m_Ground);
    if (!hex.Data().Visuals.GetTextureSprite().empty())
        tiles.Lend(m_Texture);
    if (!hex.Data().Visuals.GetEnvironmentSprite(environment).empty())
        props.Lend(m_Prop);
}

const HexVisuals& HexComponent::GroundLooksOf(const HexDataType& kind) {
    return kind.Visuals.SpriteType == SpriteType::Environment ? HexDataTypes::Get().GetBaseHexType().Visuals
                                                              : kind.Visuals;
}

void HexComponent::AddViewsAhead(const HexDataType& kind, EnvironmentType environment, bool isFrontEdge,
                                 std::vector<ViewStock::Entry>& tiles, std::vector<ViewStock::Entry>& props) {
    // Where the tile's ground lies, and so its order, is known only once the board is placed; its sprite is picked
    // then.
    tiles.push_back({kViewFiles[0], {{"underside", UndersideOf(isFrontEdge)}, {"z", BoardOrder::kContour}}});
    tiles.push_back({kViewFiles[1], {{"isSpecial", IsSpecial(kind)}}});
    if (const std::string texture = kind.Visuals.GetTextureSprite(); !texture.empty())
        tiles.push_back({kTextureFile, {{"sprite", texture}}});
    if (const std::string prop = kind.Visuals.GetEnvironmentSprite(environment); !prop.empty())
        props.push_back({kPropFiles[0], {{"sprite", prop}}});
}

void HexComponent::DrawMoveHighlightsAhead() {
    // A plain tile and a special one, each in the world's dock, at the board's zoom.
    for (const bool isSpecial : {false, true})
        ui::DrawSampleAhead(kViewFiles[1], ui::Layer::World,
                            {{"highlight", "move"}, {"tint", HighlightTint("move")}, {"isSpecial", isSpecial}});
}

void HexComponent::DrawPropAhead(const HexDataType& kind, EnvironmentType environment) {
    if (const std::string prop = kind.Visuals.GetEnvironmentSprite(environment); !prop.empty())
        ui::DrawSampleAhead(kPropFiles[0], ui::Layer::World, {{"sprite", prop}});
}

void HexComponent::OnCreate() {
    m_Contour.Follow(Object());
    m_Contour.SetOrder(BoardOrder::kContour);
    m_Contour.Set("underside", UndersideOf(m_IsFrontEdge));
    m_Ground.Follow(Object());
    m_Texture.Follow(Object());
    m_Prop.Follow(Object(), HexMetrics::kStandingOffset);
    SetSortLayer(m_Hex.Data().Visuals.SortLayer);
    Reskin();
}

void HexComponent::SetSortLayer(int order) {
    const float y = Object().Position().Y;
    // With sort layer 0 at y = 0, a tile of row 2 has order -20, so its ground is at -2020 and its
    // texture one step above, at -2019. A sort layer of 10 would already reach the orders of the
    // row in front.
    m_Ground.SetOrder(BoardOrder::Tile(order + m_BaseSortLayer, y));
    m_Texture.SetOrder(BoardOrder::Tile(order + m_BaseSortLayer + 1, y));
    m_Prop.SetOrder(BoardOrder::Tile(order + m_BaseSortLayer, y + HexMetrics::kStandingOffset.Y));
}

void HexComponent::SetForeshortening(float foreshortening) {
    // The prop is left out, so what stands on the tile keeps its height while the flat pictures
    // are squashed.
    for (WorldView* view : {&m_Contour, &m_Ground, &m_Texture})
        view->Set("foreshortening", foreshortening);
}

void HexComponent::SetUnderground(const std::string& sprite) {
    m_Contour.Set("underside", sprite);
}

std::string HexComponent::GetUnderground() const {
    return m_Contour.Get("underside").Text();
}

void HexComponent::Refresh(EnvironmentType environment, float delay) {
    m_Environment = environment;
    // A reskin still waiting from an earlier call would run later and pick a random variation
    // again, so it is dropped even when this call has no delay.
    m_PendingReskin.Stop();
    // The particles of the kind shown until now go with it.
    const std::vector<Ref<SceneObject>> children = Object().Children();
    for (const Ref<SceneObject>& child : children) {
        if (child->Get<WorldEffect>())
            child->Destroy();
    }
    // The order changes at once, while the sprites wait for the delay.
    SetSortLayer(m_Hex.Data().Visuals.SortLayer);
    if (delay > 0)
        m_PendingReskin = After(delay, [this] { Reskin(); });
    else
        Reskin();
}

void HexComponent::Reskin() {
    const HexDataType& kind = m_Hex.Data();
    const HexVisuals& ground = GroundLooksOf(kind);
    m_BaseColor = ground.GetColor(m_Environment);
    m_Ground.Set(
        {{"sprite", ground.GetSprite(m_Environment)}, {"groundTint", m_BaseColor}, {"isSpecial", IsSpecial(kind)}});
    // An untargetable kind loses its ground only when it is `Single`; the other sprite types keep
    // theirs visible.
    m_IsGroundHidden = kind.Visuals.SpriteType == SpriteType::Single && !kind.IsTargetable;
    m_Ground.SetHidden(m_IsGroundHidden);

    const std::string texture = kind.Visuals.GetTextureSprite();
    m_Texture.Set("sprite", texture);
    m_Texture.SetHidden(texture.empty());

    const std::string prop = kind.Visuals.GetEnvironmentSprite(m_Environment);
    // The prop takes its tint from the kind itself, whereas the ground above may be wearing the
    // base kind's colour. The third scale, z, isn't passed on.
    m_Prop.Set({{"sprite", prop},
                {"tint", kind.Visuals.GetColor(m_Environment)},
                {"scaleX", kind.Visuals.Scale[0]},
                {"scaleY", kind.Visuals.Scale[1]}});
    m_Prop.SetHidden(prop.empty());
}

std::string HexComponent::GetGroundSprite() const {
    // The view keeps its sprite while hidden, so the flag decides.
    return m_IsGroundHidden ? "" : m_Ground.Get("sprite").Text();
}

std::string HexComponent::GetTextureSprite() const {
    return m_Texture.Get("sprite").Text();
}

std::string HexComponent::GetEnvironmentSprite() const {
    return m_Prop.Get("sprite").Text();
}

void HexComponent::ActivateMoveHighlight(int moveCost) {
    SetHighlight("move", moveCost);
}

void HexComponent::ActivateRangeHighlight(TargetType target) {
    const std::string_view style = RangeStyle(target);
    // This has to come first, as `SetHighlight` switches the motes off and would undo the colour
    // set below.
    SetHighlight(style);
    if (!style.empty())
        SetHexEffectColor(HighlightTint(style));
}

void HexComponent::SetHexEffectColor(const std::string& color) {
    m_Ground.Set({{"hasEffect", true}, {"effectTint", color}});
}

bool HexComponent::HasEffect() const {
    return m_Ground.Get("hasEffect").Bool();
}

std::string HexComponent::GetEffectTint() const {
    return m_Ground.Get("effectTint").Text();
}

void HexComponent::HideHighlight() {
    // Motes shown by `SetHexEffectColor` on an unlit tile stay, because only a lit one gets to
    // `SetHighlight` here.
    if (m_IsHighlighted)
        SetHighlight({});
}

void HexComponent::SetHighlight(std::string_view style, int moveCost) {
    m_IsHighlighted = !style.empty();
    m_Ground.Set({{"moveCost", moveCost}, {"highlight", style}, {"tint", HighlightTint(style)}, {"hasEffect", false}});
    m_Prop.Set("moveCost", moveCost);
}

void HexComponent::ActivateVoidHighlight(bool activate) {
    // Kept apart from `m_IsHighlighted`, so hiding a move or range highlight leaves the warning
    // on.
    m_IsVoidHighlighted = activate;
    m_Ground.Set("isDoomed", activate);
}

void HexComponent::SetFov(bool hidden) {
    // The flat layer lies beneath the shade, so a tile before it is drawn on its own.
    const std::string dock = hidden ? ui::Layer::Ground : ui::Layer::World;
    // The row and the sort layer drop out here, since the whole tile must clear the shade at -4. A
    // hidden ground gets -8 and its texture -7, both behind it; shown ones get 0 and 1, both
    // before it. Between tiles of one order, the height passed to `Tile` still draws the farther
    // ones first.
    const int order = hidden ? BoardOrder::kHiddenTile : BoardOrder::kShownTile;
    const float y = Object().Position().Y;
    m_Ground.MoveToDock(dock);
    m_Ground.SetOrder(BoardOrder::Tile(order, y));
    m_Texture.MoveToDock(dock);
    m_Texture.SetOrder(BoardOrder::Tile(order + 1, y));
    // Plain ground that its tint makes faint stands out more where the skill reaches.
    if (m_Hex.Data().Id == HexDataTypes::BaseHexId)
        m_Ground.Set("groundTint", hidden ? m_BaseColor : AtLeastOpaque(m_BaseColor));
    // Set for tiles in and out of reach alike; the prop keeps its own dock and order.
    m_Prop.Set("isShaded", true);
}

// Undoes the changes of `SetFov`. The tint returns to `m_BaseColor`, which the last `Reskin`
// stored, and highlights stay as they are.
void HexComponent::ResetFov() {
    m_Ground.MoveToDock(ui::Layer::Ground);
    m_Texture.MoveToDock(ui::Layer::Ground);
    SetSortLayer(m_Hex.Data().Visuals.SortLayer);
    m_Ground.Set("groundTint", m_BaseColor);
    m_Prop.Set("isShaded", false);
}

std::string HexComponent::GetGroundTint() const {
    return m_Ground.Get("groundTint").Text();
}

Vec2 HexComponent::GetEnvironmentScale() const {
    return {m_Prop.Get("scaleX").Float(), m_Prop.Get("scaleY").Float()};
}

float HexComponent::GetGroundOrder() const {
    return m_Ground.Get("z").Float();
}

float HexComponent::GetTextureOrder() const {
    return m_Texture.Get("z").Float();
}

float HexComponent::GetPropOrder() const {
    return m_Prop.Get("z").Float();
}

void HexComponent::PlayHitAnimation() {
    m_Prop.Call("hit");
}

void HexComponent::PlayCollapseAnimation() {
    m_Prop.Call("collapse");
}
