#include "tutorial/pointer/PointerFinger.h"

#include "board/grid/Hex.h"
#include "board/grid/HexMetrics.h"
#include "board/view/HexMapCreator.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

namespace {

/// Smaller than this, a widget is still growing into sight or shrinking out of it.
constexpr float kLeastSide = 8;
/// The hand: how far it reaches from the widget's edge with its tap, and how far it spreads on either side of its
/// finger, the palm's side being the lower or the right. The ring around the widget lies this far out.
constexpr float kReach = 118;
constexpr float kThumb = 18;
constexpr float kPalm = 44;
constexpr float kRing = 6;
/// What the palm needs beside it as it taps.
constexpr float kPalmRoom = 30;
/// A hand off the screen is worse than one that hides another button, and that is worse than one over words: a button
/// hidden whole costs as much as words under two hands.
constexpr float kOffScreenCost = 10;
constexpr float kHiddenControlCost = 2 * kReach * (kThumb + kPalm);
/// How often the words around the widget are looked at again, in seconds.
constexpr float kLookAgainSeconds = 0.25f;

float Overlap(const Rect& one, const Rect& other) {
    const Vec2 from{std::max(one.Origin.X, other.Origin.X), std::max(one.Origin.Y, other.Origin.Y)};
    const Vec2 to{std::min(one.Origin.X + one.Size.X, other.Origin.X + other.Size.X),
                  std::min(one.Origin.Y + one.Size.Y, other.Origin.Y + other.Size.Y)};
    return std::max(0.f, to.X - from.X) * std::max(0.f, to.Y - from.Y);
}

bool Contains(const Rect& rect, Vec2 point) {
    return point.X >= rect.Origin.X && point.Y >= rect.Origin.Y && point.X <= rect.Origin.X + rect.Size.X &&
           point.Y <= rect.Origin.Y + rect.Size.Y;
}

/// The controls with some room, other than the target, the rows that hold it and the parts that make it up.
std::vector<Rect> OtherControls(std::vector<Rect> controls, const Rect& target) {
    std::erase_if(controls, [&](const Rect& control) {
        return control.Size.X * control.Size.Y <= 0 || Contains(control, target.Centre()) ||
               Contains(target, control.Centre());
    });
    return controls;
}

/// Upright, the palm must turn left where the screen ends on the right.
bool MustPalmBeLeft(float fingerX, float screenWidth) {
    return fingerX + kPalm + kPalmRoom > screenWidth;
}

/// Where the hand lies, in canvas pixels, when it points at `target` from `side`.
Rect GetHandPlace(const Rect& target, PointerFinger::Side side, bool isPalmLeft) {
    const Vec2 from = target.Origin - Vec2{kRing, kRing};
    const Vec2 to = target.Origin + target.Size + Vec2{kRing, kRing};
    const Vec2 middle = target.Centre();
    const float palmX = isPalmLeft ? middle.X - kPalm : middle.X - kThumb;
    switch (side) {
    case PointerFinger::Side::Right:
        return {{to.X, middle.Y - kThumb}, {kReach, kThumb + kPalm}};
    case PointerFinger::Side::Left:
        return {{from.X - kReach, middle.Y - kThumb}, {kReach, kThumb + kPalm}};
    case PointerFinger::Side::Below:
        return {{palmX, to.Y}, {kThumb + kPalm, kReach}};
    case PointerFinger::Side::Above:
        return {{palmX, from.Y - kReach}, {kThumb + kPalm, kReach}};
    }
    return {};
}

/// The hand lies on the left of what it points at, as a mirrored finger does.
bool IsOnLeft(const auto& placement) {
    using Side = PointerFinger::Side;
    return placement.From == Side::Left || (placement.From != Side::Right && placement.IsPalmLeft);
}

std::string NameOf(PointerFinger::Side side) {
    constexpr const char* names[] = {"right", "left", "below", "above"};
    return names[static_cast<int>(side)];
}

/// How far below a tile's centre its finger taps, in world units.
constexpr float kTileFingerDrop = 0.9f;

Vec2 GetTileTip(const Hex& hex) {
    return Camera::Main().WorldToScreen(Find<HexMapCreator>()->GetPosition(hex) - Vec2{0, kTileFingerDrop});
}

Rect GetScreenRect(const Hex& hex) {
    const Camera& camera = Camera::Main();
    const Vec2 size = Vec2{HexMetrics::kWidth, HexMetrics::kHeight} * (Camera::kPixelsPerUnit * camera.Zoom);
    return {camera.WorldToScreen(Find<HexMapCreator>()->GetPosition(hex)) - size / 2, size};
}

} // namespace

void PointerFinger::Show(std::vector<std::string> widgets, Style style, bool mirrored) {
    m_Hex = nullptr;
    m_IsMirrored = mirrored;
    m_IsPointing = false;
    m_Widgets = std::move(widgets);
    m_View.Set({{"onTile", false}, {"spotlight", style == Style::Spotlight}});
    m_View.MoveToDock(ui::Layer::Guide);
}

void PointerFinger::Show(const Hex& hex) {
    m_Hex = &hex;
    m_Widgets.clear();
    m_View.Set({{"onTile", true}, {"spotlight", false}});
    m_View.MoveToDock(ui::Layer::Hud);
}

void PointerFinger::Hide() {
    m_Hex = nullptr;
    m_Widgets.clear();
    m_View.Hide();
}

std::optional<Rect> PointerFinger::GetTarget() const {
    if (m_Hex)
        return InputState::IsLocked() ? std::nullopt : std::optional(GetScreenRect(*m_Hex));
    const ui::Display* display = Engine::Current().Display();
    for (const std::string& widget : m_Widgets) {
        const std::optional<Rect> place = display ? display->LocateUncovered(widget) : std::nullopt;
        if (place && std::min(place->Size.X, place->Size.Y) >= kLeastSide)
            return place;
    }
    return std::nullopt;
}

PointerFinger::Placement PointerFinger::ChoosePlacement(const Rect& target) const {
    const ui::Display& display = *Engine::Current().Display();
    const Rect screen{{0, 0}, display.CanvasSize()};
    const Vec2 around{kReach + kRing, kReach + kRing};
    const Rect area{target.Origin - around, target.Size + around * 2};
    const std::vector<Rect> words = display.LocateWords(area);
    const std::vector<Rect> controls = OtherControls(display.LocateControls(area), target);
    const auto costOf = [&](const Rect& hand) {
        float cost = (hand.Size.X * hand.Size.Y - Overlap(hand, screen)) * kOffScreenCost;
        for (const Rect& word : words)
            cost += Overlap(hand, word);
        for (const Rect& control : controls)
            cost += Overlap(hand, control) / (control.Size.X * control.Size.Y) * kHiddenControlCost;
        return cost;
    };

    std::vector<Placement> candidates{{Side::Right}, {Side::Left}};
    for (const Side side : {Side::Below, Side::Above}) {
        if (!MustPalmBeLeft(target.Centre().X, screen.Size.X))
            candidates.push_back({side, false});
        candidates.push_back({side, true});
    }
    const auto handOf = [&](const Placement& placement) {
        return GetHandPlace(target, placement.From, placement.IsPalmLeft);
    };
    // On equal costs the earlier one stays.
    const auto cheapest = [&](const std::vector<Placement>& among) {
        return *std::ranges::min_element(among, std::less{},
                                         [&](const Placement& placement) { return costOf(handOf(placement)); });
    };
    std::vector<Placement> facing = candidates;
    std::erase_if(facing, [this](const Placement& placement) { return IsOnLeft(placement) != m_IsMirrored; });
    Placement best = cheapest(facing);
    // A hand turned the asked way that would leave the screen shows the player nothing there (a plainly wrong result):
    // it turns the other way where more of it stays in sight. Words or buttons that it hides don't turn it.
    const auto offScreen = [&](const Placement& placement) {
        const Rect hand = handOf(placement);
        return hand.Size.X * hand.Size.Y - Overlap(hand, screen);
    };
    if (const Placement free = cheapest(candidates); offScreen(free) < offScreen(best))
        best = free;
    best.IsOverControl =
        std::ranges::any_of(controls, [&](const Rect& control) { return Overlap(handOf(best), control) > 0; });
    return best;
}

void PointerFinger::OnUpdate() {
    const std::optional<Rect> target = GetTarget();
    const bool isWidget = target && !m_Hex;
    m_PlacementAge += Time::Delta();
    // A widget that pulses or slides moves every frame; the words around it are looked at now and then.
    if (isWidget && (!m_IsPointing || m_PlacementAge >= kLookAgainSeconds)) {
        m_Placement = ChoosePlacement(*target);
        m_PlacementAge = 0;
    }
    m_IsPointing = target.has_value();
    if (target)
        m_View.Set({{"targetAt", target->Origin}, {"targetSize", target->Size}});
    if (target && m_Hex)
        m_View.Set("tileTip", GetTileTip(*m_Hex));
    if (isWidget)
        m_View.Set({{"side", NameOf(m_Placement.From)},
                    {"palmLeft", m_Placement.IsPalmLeft},
                    {"overControl", m_Placement.IsOverControl}});
    m_View.SetVisible(target.has_value());
}
