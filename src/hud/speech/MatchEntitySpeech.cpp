/*
 * Speech takes two paths. Barks and requested lines become short-lived bubbles in the world, both
 * placed by ShowBubble; barks are set off by launches and lost hit points once play begins, and
 * are held back by chance and a shared cooldown. Story steps fill one screen view instead, which
 * OnUpdate keeps pointed at the speaker. Its buttons only raise events, so whoever listens must
 * show the next step or hide the story.
 */
#include "hud/speech/MatchEntitySpeech.h"

#include "board/targets/HexMapTargets.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "engine/text/StringTable.h"
#include "engine/text/Text.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/GameAudio.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "match/referee/MatchState.h"
#include "skills/launch/ISkillLauncher.h"

#include <fmt/format.h>

namespace {

constexpr float kBarkSeconds = 3;
constexpr float kCooldownSeconds = 2;
/// A bubble sits this far beside the canvas, on the side the speaker faces.
constexpr float kBubbleSide = 1.5f;
/// And this far below it: a bark, or a bubble asked for.
constexpr float kBarkDrop = 1.5f;
constexpr float kRequestDrop = 3;

} // namespace

void MatchEntitySpeech::OnCreate() {
    Find<MatchState>()->OnPlayBegun.Subscribe(this, &MatchEntitySpeech::RegisterTriggerListeners);
    m_StoryNext.OnClicked.Subscribe(this, [this] { OnStoryContinued.Raise(); });
    m_StorySkip.OnClicked.Subscribe(this, [this] { OnStorySkipped.Raise(); });
}

void MatchEntitySpeech::OnUpdate() {
    // The camera closes in during a story.
    if (m_StoryView.IsVisible() && m_StorySpeaker) {
        m_StoryView.Set("feet", Camera::Main().WorldToScreen(m_StorySpeaker->Object().Position()));
    }
}

void MatchEntitySpeech::RegisterTriggerListeners() {
    // Only fighters alive when play begins are listened to, and of those only the computer's that
    // have lines.
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        if (entity->IsPlayer() || entity->GetSpeeches().empty())
            continue;
        entity->GetLauncher()->OnLaunched.Subscribe(
            this, [this, entity] { TriggerSpeechItem(SpeechTrigger::Ability, *entity); });
        entity->GetHitpoints()->OnHPChanged.Subscribe(this, [this](const HpUpdateData& change) {
            // A fighter brought to 0 says nothing, and neither does one that is healed.
            if (change.Current > 0 && change.Current < change.Previous)
                TriggerSpeechItem(SpeechTrigger::LoseHitpoints, *change.Entity);
        });
    }
}

void MatchEntitySpeech::TriggerSpeechItem(SpeechTrigger trigger, const IEntity& entity) {
    // A roll above 0.2 ends it here without starting the cooldown, so the very next event may try
    // again.
    if (m_Cooldown.IsRunning() || Looks().Value() > TriggerChance)
        return;
    std::vector<SpeechData> lines = entity.GetSpeeches();
    std::erase_if(lines, [&](const SpeechData& line) { return line.Trigger != trigger; });
    // The cooldown starts only when a bubble was really shown, and holds for all fighters. Being 2
    // seconds against the bark's 3, it lets a second bark appear while the first is still up.
    if (!lines.empty() && ShowBubble(entity, Looks().Pick(lines).Text, kBarkSeconds, kBarkDrop))
        m_Cooldown = After(kCooldownSeconds, [] {});
}

bool MatchEntitySpeech::ShowSpeechItem(const IEntity& entity, const std::string& text, float duration) {
    return ShowBubble(entity, text, duration, kRequestDrop);
}

bool MatchEntitySpeech::ShowBubble(const IEntity& entity, const std::string& text, float duration, float drop) {
    if (text.empty() || Find<HexMapCreator>()->IsTopYHex(entity.GetHexId()))
        return false;
    const bool facesRight = entity.GetMovement()->IsFacingRight();
    const Vec2 canvas = entity.GetHighestPosition() + Vec2{0, EntityDataWorldUI::kCanvasHeight};
    // The offset is taken from the top of the fighter's canvas. A bark from a fighter facing left
    // sits at -1.5, -1.5 from there, a requested bubble at -1.5, -3.
    WorldEffect::Play("hud/speech/MatchSpeechItem.qml", canvas + Vec2{facesRight ? kBubbleSide : -kBubbleSide, -drop},
                      {{"text", text}, {"seconds", duration}, {"toRight", facesRight}, {"z", BoardOrder::kTexts}},
                      &entity.Object());
    return true;
}

Ref<IEntity> MatchEntitySpeech::GetStorySpeechTarget(const StorySpeech& step) {
    const Ref<MatchState> match = Find<MatchState>();
    const Ref<IEntity> player = match->GetMyAlivePlayerEntity();
    if (player && step.Target == TargetType::Self)
        return player;

    // Without a living player there is no one to judge targets from, so the first fighter alive
    // speaks, even for a step meant for the player.
    const auto candidates =
        player ? Find<HexMapTargets>()->GetTargetEntities(*player, step.Target) : match->GetAliveEntities();
    if (candidates.empty())
        return nullptr;
    // With two enemies, index 1 picks the second, while index 2 is out of range and falls back to
    // the first. A negative index also ends up at 0.
    const bool isIndexed = player && step.Target == TargetType::Enemy && step.EnemyIndex < std::ssize(candidates);
    return candidates[isIndexed ? std::max(step.EnemyIndex, 0) : 0];
}

bool MatchEntitySpeech::ShowStorySpeechItem(const StorySpeech& step) {
    const Ref<IEntity> speaker = GetStorySpeechTarget(step);
    const std::string text = StringTable::Find(step.Key).value_or("");
    // A missing key becomes an empty text, and a single character counts as none too. Nothing has
    // been touched yet, so a step already on screen stays there.
    if (!speaker || Text::Length(text) < 2)
        return false;

    m_StorySpeaker = speaker;
    m_StoryView.Set({{"speaker", speaker->GetName()},
                     {"portrait", speaker->GetHeadSprite()},
                     {"text", text},
                     {"steps", fmt::format("{}/{}", step.Step, step.Steps)}});
    m_StoryView.Show();
    // Called once the view is visible and the speaker is set, as it checks both. It places the
    // view at this speaker now instead of at the next update.
    OnUpdate();
    m_StoryStep.Play();
    speaker->GetFigure()->Play(FigureMotion::Talk);
    GameAudio::PlaySound("story");
    return true;
}
