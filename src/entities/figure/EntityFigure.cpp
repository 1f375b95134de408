/*
 * Drives the view of one fighter's body: its picture, poses, row order, side ring, status effects
 * and fading. Events of the entity and calls from other components both end in properties set on
 * the view, and what the getters need is kept here as well. Sizes are measured on the drawing's
 * canvas and turned into world units each time the sprite changes. A death or a vanishing closes
 * `Play` for good, though the other setters go on working.
 */
#include "entities/figure/EntityFigure.h"

#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/Sides.h"
#include "entities/statuses/Statuses.h"
#include "items/model/WearableItem.h"
#include "match/referee/MatchState.h"

namespace {

/// The side of a drawing's canvas on screen, at scale 1, and in the drawing's own pixels.
constexpr float kCanvasOnScreen = 136;
constexpr float kCanvas = 256;
// The line on which the feet stand, counted down from the top of the canvas.
constexpr float kFeetY = 236;
/// Hats and horns reach this far above a portrait.
constexpr float kHeadroom = 14;
constexpr float kHover = 20;
/// The figure's own order, before its row's is added.
constexpr float kRecordedOrder = 0;
/// Taken off its opacity each frame as it dies.
constexpr float kFadeStep = 0.02f;
/// From its feet to where the smoke of its death rises.
constexpr Vec2 kDeathEffectOffset{0, 0.8f};

// At scale 1, 128 canvas pixels are half the canvas, so 68 on screen, which are then divided by
// the pixels of a world unit.
float ToWorld(float canvasPixels, const FigureLook& look) {
    return canvasPixels / kCanvas * kCanvasOnScreen * look.Scale / Camera::kPixelsPerUnit;
}

float HeightOf(const FigureLook& look) {
    // A portrait that begins at 60 puts the top at 60 - 14 = 46, which makes 236 - 46 = 190 canvas
    // pixels of height; a flier gains 20 and has 210. Without a portrait an empty rectangle stands
    // in.
    const float top =
        Sprite::FindPortrait(look.Sprite).value_or(Rect{}).Origin.Y - kHeadroom - (look.Flies ? kHover : 0);
    return ToWorld(kFeetY - top, look);
}

float HeadHalfWidthOf(const FigureLook& look) {
    const std::optional<Rect> head = Sprite::FindPortrait(look.Sprite);
    if (!head)
        return 0;
    // The side that reaches farther from the middle counts. A head from 100 to 170 reaches 28 to
    // the left and 42 to the right of 128, so 42 is taken.
    const float middle = kCanvas / 2;
    return ToWorld(std::max(middle - head->Origin.X, head->Origin.X + head->Size.X - middle), look);
}

} // namespace

EntityFigure::EntityFigure(FigureLook look) : m_Look(std::move(look)) {}

// The values are worked out as `OnCreate` and `SetSprite` do for a live figure. Change them
// together, or the pictures drawn ahead will not be those that are needed.
void EntityFigure::DrawAhead(const FigureLook& look) {
    if (!look.Sprite.empty())
        ui::DrawSampleAhead(kViewFile, ui::Layer::World,
                            {{"size", kCanvasOnScreen * look.Scale},
                             {"flies", look.Flies},
                             {"sprite", look.Sprite},
                             {"stature", HeightOf(look) * Camera::kPixelsPerUnit}});
}

void EntityFigure::OnCreate() {
    m_Entity = Get<IEntity>();
    m_Entity->GetStatuses()->OnChanged.Subscribe(this, &EntityFigure::ShowStatuses);
    m_Entity->OnTeamSet.Subscribe(this, &EntityFigure::ShowSide);
    m_View.Set({{"size", kCanvasOnScreen * m_Look.Scale}, {"flies", m_Look.Flies}});
    m_View.Follow(Object());
    if (!m_Look.Sprite.empty())
        SetSprite(m_Look.Sprite, m_Look.Sprite + "@portrait");
}

void EntityFigure::OnStart() {
    // Online a fighter's tile comes by event, by the time the match starts.
    const Ref<MatchState> match = Find<MatchState>();
    // Only an online match that has not started yet makes the sorting wait.
    if (!match || match->IsMatchStarted() || !MatchState::IsMultiplayer()) {
        SortByRow();
        return;
    }
    match->OnMatchStarted.Subscribe(this, [this] {
        // Dropped before sorting, so that `SortByRow` can't subscribe to `OnHexSet` again from
        // here.
        Find<MatchState>()->OnMatchStarted.Unsubscribe(this);
        SortByRow();
    });
}

void EntityFigure::SortByRow() {
    // The event covers later tiles; the present one is read directly afterwards.
    m_Entity->OnHexSet.Subscribe(this, [this](const std::string&, const std::string& hexId) { SetRow(hexId); });
    SetRow(m_Entity->GetHexId());
}

void EntityFigure::SetRow(const std::string& hexId) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Hex* hex = board ? board->GetHex(hexId) : nullptr;
    // Without a board or a known tile the figure keeps the order it had.
    if (!hex) {
        Log::Warning("[EntityLayer] Entity hex is not set");
        return;
    }
    m_Order = BoardOrder::Entity(kRecordedOrder, hex->GetRow());
    m_View.SetOrder(m_Order);
}

void EntityFigure::SetSprite(std::string sprite, std::string portrait) {
    // Stored first, because the height is measured on the new sprite. The event comes last, so
    // listeners read the new picture and height together.
    m_Look.Sprite = std::move(sprite);
    m_Portrait = std::move(portrait);
    m_Height = HeightOf(m_Look);
    m_HeadHalfWidth = HeadHalfWidthOf(m_Look);
    m_View.Set({{"sprite", m_Look.Sprite}, {"stature", m_Height * Camera::kPixelsPerUnit}});
    OnLookChanged.Raise();
}

void EntityFigure::Play(FigureMotion motion) {
    if (m_IsGone)
        return;
    // Set after the check above: the death or vanishing itself still plays, but whatever follows
    // is dropped, so a second fade can't start.
    m_IsGone = motion == FigureMotion::Death || motion == FigureMotion::Vanish;
    m_LastMotion = motion;
    // A death strikes no pose: the figure only fades.
    if (motion == FigureMotion::Death)
        Start(FadeOut());
    else
        m_View.Call("play", {Text::Lower(EnumName(motion))});

    // The smoke is an effect of its own because it stays where the figure was, and outlasts it.
    if (m_IsGone || motion == FigureMotion::Teleport) {
        const Vec2 at = Object().Position() + (motion == FigureMotion::Death ? kDeathEffectOffset : Vec2{});
        WorldEffect::Play("entities/figure/Puff.qml", at,
                          {{"size", m_Height * Camera::kPixelsPerUnit},
                           {"fatal", motion == FigureMotion::Death},
                           {"z", BoardOrder::kEffects}});
    }
}

Routine EntityFigure::FadeOut() {
    // Goes by frames, not seconds: from 1 in steps of 0.02 it takes about 49 of them. Testing
    // before each step keeps the opacity from falling below zero.
    while (m_Fade > kFadeStep) {
        m_Fade -= kFadeStep;
        m_View.Set("fade", m_Fade);
        co_await NextFrame();
    }
}

void EntityFigure::SetWalking(bool walking) {
    m_View.Set("walking", walking);
}

void EntityFigure::SetFacingRight(bool facingRight) {
    m_View.Set("facingRight", facingRight);
}

void EntityFigure::SetStance(WeaponStance stance) {
    m_Stance = stance;
    m_View.Set("stance", EnumName(stance));
}

void EntityFigure::SetHidden(bool hidden) {
    // Set before the event, so that listeners asking `IsHidden` get the new answer.
    m_IsHidden = hidden;
    m_View.SetHidden(hidden);
    OnLookChanged.Raise();
}

void EntityFigure::ShowSide() {
    m_View.Set("hostile", SideOf(*m_Entity) == TargetType::Enemy);
}

void EntityFigure::ShowStatuses() {
    // Built anew at each change, so the effect of an ended status drops out by itself. Statuses
    // without an effect are left out.
    std::vector<ui::Props> effects;
    for (const StatusData& data : m_Entity->GetStatuses()->GetStatusesData()) {
        if (const auto& effect = Statuses::Instance().GetStatus(data.StatusType).Effect)
            effects.push_back({{"sprite", effect->Sprite}, {"motion", EnumName(effect->Motion)}});
    }
    m_View.Set("effects", effects);
}
