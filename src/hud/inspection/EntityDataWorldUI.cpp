#include "hud/inspection/EntityDataWorldUI.h"

#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/EntityFigure.h"
#include "entities/figure/Sides.h"
#include "foundation/settings/GamePreferences.h"
#include "foundation/text/GameColors.h"
#include "match/referee/MatchState.h"

namespace {

/// More room than this changes nothing; with less, the fighter is leaving the screen and takes its bar along.
constexpr float kAmpleRoom = 64;
constexpr float kLeastRoom = -80;
/// Roughly what a name and a bar take over a head, in the view's pixels; the ends of a long name overhang the bar.
constexpr float kPlateHeight = 34;
constexpr float kNameOverhang = 12;
/// Half the width of a fighter's feet, in the view's pixels.
constexpr float kFeetHalfWidth = 30;

float PlateHalfWidth(const IEntity& fighter) {
    return (fighter.GetEntityType() == EntityType::Boss ? 52.f : 33.f) + kNameOverhang;
}

/// A boss's plate wins over any other; otherwise the nearer fighter's, which also covers the other's figure.
bool Outranks(const IEntity& other, const IEntity& self) {
    const bool otherIsBoss = other.GetEntityType() == EntityType::Boss;
    if (otherIsBoss != (self.GetEntityType() == EntityType::Boss))
        return otherIsBoss;
    return other.GetHex()->Coordinates.Row < self.GetHex()->Coordinates.Row;
}

Vec2 OnScreen(Vec2 world) {
    const Camera& camera = Camera::Main();
    return camera.WorldToScreen(world) / camera.Zoom;
}

/// Where the fighters stand on screen, of which every plate's surroundings are made; it is looked at once a drawn
/// frame, and each change is counted.
struct PlateLayout {
    int64_t Frame = -1;
    std::vector<float> Marks;
    int64_t Changes = 0;
};

int64_t CountLayoutChanges() {
    PlateLayout& layout = AppState<PlateLayout>();
    if (std::exchange(layout.Frame, Time::Frame()) == Time::Frame())
        return layout.Changes;
    std::vector<float> marks;
    for (const Ref<IEntity>& fighter : Find<MatchState>()->GetAliveEntities()) {
        if (!fighter->GetHex())
            continue;
        const Vec2 head = OnScreen(fighter->GetHighestPosition()), feet = OnScreen(fighter->Object().Position());
        const HexCoordinates& tile = fighter->GetHex()->Coordinates;
        marks.insert(marks.end(), {static_cast<float>(fighter->GetId()), head.X, head.Y, feet.X, feet.Y,
                                   static_cast<float>(tile.Row), static_cast<float>(tile.Column),
                                   static_cast<float>(fighter->GetFigure()->IsHidden())});
    }
    if (marks != layout.Marks) {
        layout.Marks = std::move(marks);
        ++layout.Changes;
    }
    return layout.Changes;
}

} // namespace

std::string EntityDataWorldUI::GetTargetColor(TargetType type) {
    if (type == TargetType::Enemy)
        return GameColors::HOSTILE_COLOR;
    return type == TargetType::Ally ? GameColors::ALLY_COLOR : "#ffffff";
}

void EntityDataWorldUI::OnCreate() {
    m_Entity = Get<IEntity>();
    m_Entity->OnTeamSet.Subscribe(this, &EntityDataWorldUI::ShowName);
    // Online, sides, names and ids are only settled by then.
    Find<MatchState>()->OnMatchStarted.Subscribe(this, &EntityDataWorldUI::ShowName);
    m_Entity->GetFigure()->OnLookChanged.Subscribe(this, &EntityDataWorldUI::Place);
    m_Entity->GetStatuses()->OnChanged.Subscribe(this, &EntityDataWorldUI::ShowStatuses);
    m_Entity->GetHitpoints()->OnHPChanged.Subscribe(this, &EntityDataWorldUI::ShowHitpoints);
    m_Entity->GetHitpoints()->OnMaxHPChanged.Subscribe(this, &EntityDataWorldUI::ShowMaximum);
    m_Entity->GetHitpoints()->OnWeDied.Subscribe(this, [this] { m_View.Set("fallen", true); });
    m_View.SetOrder(BoardOrder::kBars);
    m_View.Set("drop", kCanvasHeight * Camera::kPixelsPerUnit);
    Place();
    ShowHitpoints();
    ShowStatuses();
}

void EntityDataWorldUI::OnUpdate() {
    // Where the plate makes room only shows on the frames that are drawn.
    if (!Engine::Current().Display() || !Engine::Current().IsFrameSeen() || !m_Entity->GetHex())
        return;
    // Over the head, nothing to look at again while no fighter has moved on screen, this one, fallen, among them.
    const std::pair layout{CountLayoutChanges(), OnScreen(m_Entity->GetHighestPosition())};
    Surroundings now = std::exchange(m_LookedAt, layout) == layout ? *m_Surroundings : LookAround();
    LookAtNeighbours(now);
    if (std::exchange(m_Surroundings, now) != now)
        m_View.Set({{"room", now.Room},
                    {"flanked", now.HasNeighbourBeside},
                    {"backed", now.HasNeighbourBehind},
                    {"overFighter", now.OverFighter}});
}

EntityDataWorldUI::Surroundings EntityDataWorldUI::LookAround() const {
    const Vec2 head = OnScreen(m_Entity->GetHighestPosition());
    const float halfWidth = PlateHalfWidth(*m_Entity);
    // The plates behind a boss make way for its plate where it stands over its head, so that one keeps its place.
    const bool keepsPlace = m_Entity->GetEntityType() == EntityType::Boss;
    const int row = m_Entity->GetHex()->Coordinates.Row;
    float room = head.Y;
    bool overBody = false;
    for (const Ref<IEntity>& other : Find<MatchState>()->GetAliveEntities()) {
        if (other == m_Entity || !other->GetHex() || other->GetFigure()->IsHidden())
            continue;
        // A plate that outranks ours and sits where ours would hangs over us like the top of the screen.
        if (Outranks(*other, *m_Entity)) {
            const Vec2 otherHead = OnScreen(other->GetHighestPosition());
            const bool besides = std::abs(otherHead.X - head.X) < PlateHalfWidth(*other) + halfWidth;
            if (besides && otherHead.Y > head.Y - kPlateHeight && otherHead.Y - kPlateHeight < head.Y)
                room = std::min(room, head.Y - otherHead.Y);
        }
        if (other->GetHex()->Coordinates.Row <= row)
            continue;
        // So do the feet of a fighter further back that stand just over our head: the plate slides down onto our own
        // figure. Feet level with the head or lower, under a head higher than ours, leave the plate over that body.
        const Vec2 feet = OnScreen(other->Object().Position());
        const float apart = std::abs(feet.X - head.X) - kFeetHalfWidth;
        if (!keepsPlace && apart < halfWidth && feet.Y < head.Y && feet.Y > head.Y - kPlateHeight)
            room = std::min(room, head.Y - feet.Y);
        overBody |=
            apart < halfWidth - kNameOverhang && feet.Y >= head.Y && OnScreen(other->GetHighestPosition()).Y < head.Y;
    }
    return {.Room = static_cast<int>(std::clamp(room, kLeastRoom, kAmpleRoom)), .OverFighter = overBody};
}

void EntityDataWorldUI::LookAtNeighbours(Surroundings& found) const {
    const Hex& tile = *m_Entity->GetHex();
    found.HasNeighbourBeside = found.HasNeighbourBehind = false;
    for (const Hex* neighbour : Find<HexMapCreator>()->GetHexMap().GetNeighbours(tile)) {
        found.HasNeighbourBeside |= neighbour->IsManned && neighbour->Coordinates.Row == tile.Coordinates.Row;
        found.HasNeighbourBehind |= neighbour->IsManned && neighbour->Coordinates.Row > tile.Coordinates.Row;
    }
}

void EntityDataWorldUI::Place() {
    const Ref<EntityFigure> figure = m_Entity->GetFigure();
    m_View.Follow(Object(), {0, figure->GetHeight() + kCanvasHeight});
    m_View.SetHidden(figure->IsHidden());
}

void EntityDataWorldUI::ShowName() {
    const TargetType side = SideOf(*m_Entity);
    m_View.Set({{"fighter", m_Entity->GetId()},
                {"name", GamePreferences::IsCharacterNamesEnabled() ? m_Entity->GetName() : ""},
                {"hostile", side == TargetType::Enemy},
                {"boss", m_Entity->GetEntityType() == EntityType::Boss}});
    // Sides are told from my fighter; with none of mine alive a name keeps the colour it has.
    if (Find<MatchState>()->GetMyAlivePlayerEntity())
        m_View.Set("nameColor", GetTargetColor(side));
}

void EntityDataWorldUI::ShowHitpoints() {
    const Ref<IEntityHitpoints> hitpoints = m_Entity->GetHitpoints();
    const int shown = std::max(0, hitpoints->GetCurrent());
    m_View.Set({{"maximum", hitpoints->GetMax()}, {"hitpoints", shown}, {"barValue", shown}});
}

void EntityDataWorldUI::ShowMaximum(int maximum) {
    m_View.Set({{"maximum", maximum}, {"barValue", maximum}});
}

void EntityDataWorldUI::ShowStatuses() {
    m_View.Set("hasStatuses", !m_Entity->GetStatuses()->GetStatusesData().empty());
}
