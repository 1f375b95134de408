#include "hud/start/MatchStartUI.h"

#include "board/camera/CameraAdjust.h"
#include "board/view/BoardOrder.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "engine/ui/View.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/equipment/HeroSprite.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/GameAudio.h"
#include "hud/frame/BattleDocks.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"
#include "session/player/PlayerData.h"
#include "skills/SkillEnums.h"

namespace {

constexpr float kSpawnInterval = 0.27f;
constexpr float kVersusDelay = 0.35f;
/// Into the panel's clip: its sides have closed and its burst has faded, and nothing on it moves for a while.
constexpr float kPanelAtRestSeconds = 0.9f;
/// A face portrait is drawn this much larger inside its frame, close up.
constexpr int kFaceScale = 2;

ui::Props Portrait(const std::string& sprite, const std::string& name) {
    return {{"name", name}, {"sprite", sprite}};
}

ui::Props Portrait(const IEntity& entity) {
    return Portrait(entity.GetHeadSprite(), entity.GetName());
}

/// At most `limit` of them.
std::vector<ui::Props> Portraits(bool firstTeam, size_t limit = SIZE_MAX,
                                 ui::Props (*portrait)(const IEntity&) = Portrait) {
    std::vector<ui::Props> portraits;
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        if ((entity->GetTeamID() == GameConfigurations::Team1Id) == firstTeam && portraits.size() < limit)
            portraits.push_back(portrait(*entity));
    }
    return portraits;
}

/// Null for a side that gets no effect.
const char* SpawnRamp(TargetType side) {
    switch (side) {
    case TargetType::Self:
        return "gold";
    case TargetType::Ally:
        return "blue";
    case TargetType::Enemy:
        return "red";
    default:
        return nullptr;
    }
}

} // namespace

Routine MatchStartUI::StartUIRoutine(bool) {
    co_await NextFrame();
}

std::vector<Ref<WorldView>> MatchStartUI::RevealedViews() {
    std::vector<Ref<WorldView>> views;
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities())
        std::ranges::move(WorldView::HiddenUnmadeOn(entity->Object()), std::back_inserter(views));
    return views;
}

void MatchStartUI::EnableEntitySkins(bool enable) {
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        entity->GetFigure()->SetHidden(!enable);
        if (enable)
            entity->GetFigure()->Play(FigureMotion::FadeIn);
    }
}

void MatchStartUI::OnCreate() {
    // The match's name is drawn as the scene comes in, in a frame that draws nothing, so that the frame that brings the
    // panel in draws only the portraits and their names.
    SetTitle();
    m_StartPanel.DrawAhead();
}

void MatchStartUI::SetTitle() {
    const MatchDescription match = MatchManager::DescribeCurrent();
    m_StartPanel.Set({{"title", match.Title},
                      {"difficulty", match.Difficulty == Difficulty::Normal ? "" : EnumName(match.Difficulty)},
                      {"boss", match.IsBoss}});
}

void MatchStartUI::ShowPanel(const std::vector<ui::Props>& firstSide, const std::vector<ui::Props>& secondSide) {
    SetTitle();
    m_StartPanel.Set({{"firstSide", firstSide}, {"secondSide", secondSide}});
    m_StartPanel.Show();
    // The portraits are drawn on the workers while this frame ends, and the picture that brings the panel in waits for
    // them, as it would have waited for their drawing here.
    m_StartPanel.DrawForNextPicture();
    m_Anim.Play();
    GameAudio::PlaySound("versus");
    Start(RestRoutine());
}

Routine MatchStartUI::RestRoutine() {
    co_await Seconds(kPanelAtRestSeconds);
    for (const std::function<void()>& work : std::exchange(m_Ahead, {})) {
        work();
        co_await NextFrame();
    }
    // The HUD, which the match's start brings in whole, made by now as the first turn shows it.
    if (m_StartPanel.IsVisible()) {
        ui::DrawDockAhead(BattleDocks::Hud);
        co_await NextFrame();
    }
    // The fighters and what floats over them, which the reveal brings in, are made behind the panel.
    const std::vector<Ref<WorldView>> revealed = RevealedViews();
    co_await EachFrameBehindPanel(ToEach(revealed, &ui::View::MakeHeld));
    // The making of the board, of this panel and of the work ahead left garbage in the script engine. Freed now, it is
    // not freed in one of the frames that bring in the fighters, the HUD and the first turn.
    ui::CollectGarbage();
    // Their pictures are drawn once the camera's zoom has come to rest, at the size at which they will show.
    co_await Until([this] { return ui::IsWorldSharp() || !m_StartPanel.IsVisible(); });
    co_await EachFrameBehindPanel(ToEach(revealed, &ui::View::DrawAhead));
    co_await EachFrameBehindPanel(std::exchange(m_WorldAhead, {}));
}

std::vector<std::function<void()>> MatchStartUI::ToEach(const std::vector<Ref<WorldView>>& views,
                                                        void (ui::View::*work)()) {
    std::vector<std::function<void()>> pieces;
    for (const Ref<WorldView>& view : views)
        pieces.emplace_back([view, work] {
            if (view)
                ((*view).*work)();
        });
    return pieces;
}

Routine MatchStartUI::EachFrameBehindPanel(std::vector<std::function<void()>> work) {
    for (const std::function<void()>& piece : work) {
        if (!m_StartPanel.IsVisible())
            co_return;
        piece();
        co_await NextFrame();
    }
}

Routine MatchStartUI::RevealRoutine() {
    co_await m_Anim.Finished();
    m_StartPanel.Hide();
    EnableEntitySkins(true);
    ShowSpawnEffects();
}

Routine MatchStartUI::ShowSpawnEffectsRoutine() {
    GameAudio::PlaySound("spawn");
    const Ref<IEntity> me = Find<MatchState>()->GetMyAlivePlayerEntity();
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        if (!me || !entity || !entity->IsAlive())
            continue;
        if (const char* ramp = SpawnRamp(entity->GetTargetType(*me)))
            WorldEffect::Play("hud/start/SpawnEffect.qml", entity->Object().Position(),
                              {{"ramp", ramp}, {"z", BoardOrder::kEffects}});
        co_await Seconds(kSpawnInterval);
    }
}

Routine BattleStartUI::StartUIRoutine(bool cameraZoom) {
    if (const Ref<CameraAdjust> camera = Find<CameraAdjust>(); camera && cameraZoom)
        Start(camera->CameraZoomOutRoutine());
    EnableEntitySkins(false);
    co_await Seconds(kVersusDelay);
    std::vector<ui::Props> firstSide = Portraits(true, 1);
    std::vector<ui::Props> secondSide = Portraits(false, 1);
    if (GameModeTracker::Mode() == GameMode::Challenge)
        SetChallengeStartUI(firstSide, secondSide);
    ShowPanel(firstSide, secondSide);
    co_await RevealRoutine();
}

void BattleStartUI::SetChallengeStartUI(std::vector<ui::Props>& firstSide, std::vector<ui::Props>& secondSide) {
    // The player by their own name, against the second fighter to have joined the match.
    const Ref<PlayerData> player = Find<PlayerData>();
    const Ref<IEntity> opponent = Find<MatchState>()->GetEntity(1);
    firstSide = {
        Portrait(firstSide.empty() ? "" : firstSide.front()["sprite"].Text(), player ? player->PlayerName() : "")};
    secondSide = {Portrait(opponent ? opponent->GetHeadSprite() : "", opponent ? opponent->GetName() : "")};
}

Routine AdventureStartUI::StartUIRoutine(bool cameraZoom) {
    EnableEntitySkins(MatchState::IsMultiplayer());
    ShowPanel(Portraits(true, SIZE_MAX, GetPortrait), Portraits(false, SIZE_MAX, GetPortrait));
    if (const Ref<CameraAdjust> camera = Find<CameraAdjust>(); camera && cameraZoom)
        co_await camera->CameraZoomOutRoutine();
    co_await RevealRoutine();
}

ui::Props AdventureStartUI::GetPortrait(const IEntity& fighter) {
    const Ref<EntityEquipment> equipment = fighter.Get<EntityEquipment>();
    const CharacterVisuals* visuals = equipment ? equipment->GetVisuals() : nullptr;
    if (!visuals)
        return Portrait(fighter);
    ui::Props face = Portrait(HeroSprite::Face(*visuals), fighter.GetName());
    face.Set("scale", kFaceScale);
    return face;
}
