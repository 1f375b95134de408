/*
 * Turns a fighter's changes in hit points, AP and MP into texts that float up in the world.
 * Changes wait in a queue, from which a tick takes one text at a time, held apart by a gap timer;
 * absorbed hits and immunity skip the queue. The queue drains only after Setup, since the ticks
 * are counted from the time it records. When hit points run out, the texts on show are detached
 * from the fighter.
 */
#include "hud/texts/WorldActionUI.h"

#include "board/view/BoardOrder.h"
#include "engine/core/Time.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/contracts/IEntityStatuses.h"
#include "foundation/text/GameColors.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

#include <fmt/format.h>

namespace {

// The next text comes out on the first tick after this wait: with ticks 0.1 seconds apart, about
// 0.7 seconds after the last.
constexpr float kQueueWait = 2.0f / 3;
/// How often the queue is looked at.
constexpr double kTickSeconds = 0.1;
constexpr Vec2 kQueuedOffset{0, 1.7f};
constexpr Vec2 kAbsorbedOffset{1, 1.6f};
constexpr Vec2 kImmuneOffset{1, 0.8f};

constexpr float MinHPFontSize = 0.7f;
constexpr float MaxHPFontSize = 1.1f;
constexpr float kFontSizePerHP = 0.02f;
constexpr float kCriticalFontBonus = 0.5f;

// Only a neutral change looks at the sign. A heal with another damage type keeps the icon of that
// type.
AssetStatIcon IconOf(const HpUpdateData& change) {
    if (change.DamageType == DamageType::Neutral)
        return change.Difference > 0 ? AssetStatIcon::HP : AssetStatIcon::Neutral;
    return change.DamageType == DamageType::Physical ? AssetStatIcon::Physical : AssetStatIcon::Magical;
}

} // namespace

void WorldActionUI::OnCreate() {
    // Not before the frame is over: a newcomer is first given its stats, and those refills are no news.
    const auto setUpSoon = [this] { After(0, [this] { Setup(); }); };
    const Ref<MatchState> match = Find<MatchState>();
    // For a fighter that joins a running match the start has already gone by, so it does not wait
    // for the event.
    if (match->IsMatchStarted() || GameModeTracker::Mode() == GameMode::Tutorial)
        setUpSoon();
    else
        match->OnMatchStarted.Subscribe(this, setUpSoon);
}

void WorldActionUI::Setup() {
    // Texts queued before the setup are dropped here.
    m_TextQueue.clear();
    m_Ticks.Stop();
    m_FirstTick = Time::Now();
    const Ref<IEntity> entity = Get<IEntity>();
    entity->OnAPChanged.Subscribe(this, [this](IEntity&, int previous, int now) {
        QueueActionText(GameColors::COLOR_AP, now - previous, DefaultFontSize, AssetStatIcon::AP);
    });
    entity->OnMPChanged.Subscribe(this, [this](IEntity& source, int previous, int now) {
        // MP spent on walking gives no text; a change while the fighter stands still does.
        if (!source.GetMovement()->IsMoving())
            QueueActionText(GameColors::COLOR_MP, now - previous, DefaultFontSize, AssetStatIcon::MP);
    });
    entity->GetHitpoints()->OnHPChanged.Subscribe(this, [this](const HpUpdateData& change) {
        if (std::optional<ActionTextItem> item = Describe(change))
            Enqueue(std::move(*item));
        // The text of this last change is only queued so far and is not among those detached.
        // ShowText leaves it without a parent if the fighter is no longer alive when it comes out.
        if (change.Current <= 0)
            SetTextsToRoot();
    });
    entity->GetHitpoints()->OnAbsorbed.Subscribe(this, [this] {
        ShowText({"ABSORBED", GameColors::COLOR_OVERKILL, DefaultFontSize, kAbsorbedOffset});
    });
    entity->GetStatuses()->OnImmune.Subscribe(this, [this] {
        ShowText({"IMMUNE", GameColors::COLOR_RESISTED, DefaultFontSize, kImmuneOffset});
    });
}

std::optional<ActionTextItem> WorldActionUI::Describe(const HpUpdateData& change) {
    if (change.Current == change.Previous || (change.Resisted == 0 && change.Difference == 0))
        return std::nullopt;

    // A heal shows what was really gained: a Difference of 30 that takes 90 to 100 reads "+10".
    // Damage shows the whole Difference, even beyond the hit points that were left.
    const bool isHeal = change.Difference > 0;
    std::string text =
        isHeal ? fmt::format("+{}", change.Current - change.Previous) : std::to_string(change.Difference);
    std::string color = GameColors::COLOR_HP;
    // 30 points give 0.6, which the clamp raises to 0.7, and 45 give 0.9. A critical 45 comes to
    // 1.4 and is cut to 1.1.
    float size = static_cast<float>(std::abs(change.Difference)) * kFontSizePerHP;
    if (change.IsCritical) {
        text += "!";
        color = GameColors::COLOR_CRITICAL;
        size += kCriticalFontBonus;
    }
    // Only a negative Resisted is told, with its sign turned: -12 adds " (12)".
    if (change.Resisted < 0)
        text += GameColors::GetStringColored(fmt::format(" ({})", -change.Resisted), GameColors::COLOR_RESISTED_STRING);
    return ActionTextItem{text, color, std::clamp(size, MinHPFontSize, MaxHPFontSize), kQueuedOffset,
                          SpriteAssetUtility::GetStatIconSprite(IconOf(change))};
}

void WorldActionUI::QueueActionText(std::string color, int amount, float fontSize, AssetStatIcon icon) {
    if (amount != 0)
        Enqueue({fmt::format("{:+}", amount), std::move(color), fontSize, kQueuedOffset,
                 SpriteAssetUtility::GetStatIconSprite(icon)});
}

void WorldActionUI::Enqueue(ActionTextItem item) {
    m_TextQueue.push_back(std::move(item));
    // Until the setup nothing comes out.
    if (m_FirstTick && !m_Ticks.IsRunning())
        TickSoon();
}

void WorldActionUI::TickSoon() {
    // The queue's ticks keep their times from the setup on, but an empty queue waits for none of them, so that a
    // still battle is not woken between the frames that it draws.
    m_Ticks = After(static_cast<float>(SecondsToNextTick()), [this] {
        // A tick within the gap shows nothing but is followed by another while texts wait. Once
        // the queue is empty the chain ends, and the next Enqueue starts it again.
        SlowUpdate();
        if (!m_TextQueue.empty())
            TickSoon();
    });
}

// Needs m_FirstTick to be set, which Enqueue checks before it starts the ticks.
double WorldActionUI::SecondsToNextTick() const {
    // A tick that falls in this frame has passed; half a frame keeps rounding from moving one.
    const double sinceFirst = Time::Now() - *m_FirstTick + Time::Delta() / 2;
    // With the first tick at 10.0, the time at 10.34 and half a frame of 0.01, 0.35 / 0.1 rounds
    // down to 3, so the next tick is the fourth, at 10.4, and the wait is 0.06.
    const double next = *m_FirstTick + (std::floor(sinceFirst / kTickSeconds) + 1) * kTickSeconds;
    return next - Time::Now();
}

void WorldActionUI::SlowUpdate() {
    if (m_TextQueue.empty() || m_Gap.IsRunning())
        return;
    // The empty timer serves only to be asked whether it is running.
    m_Gap = After(kQueueWait, [] {});
    const ActionTextItem item = std::move(m_TextQueue.front());
    m_TextQueue.pop_front();
    ShowText(item);
}

void WorldActionUI::ShowText(const ActionTextItem& item) const {
    // A text moves with its fighter, but one shown after the fighter's fall stays where it is as the fighter goes.
    const Ref<IEntity> entity = Get<IEntity>();
    WorldEffect::Play("hud/texts/WorldActionText.qml", Object().Position() + item.Offset,
                      {{"text", item.Text},
                       {"icon", item.Icon},
                       {"color", item.Color},
                       {"fontSize", item.FontSize},
                       {"z", BoardOrder::kTexts}},
                      entity && entity->IsAlive() ? &Object() : nullptr);
}

void WorldActionUI::SetTextsToRoot() {
    // Held as a copy, since detaching a child may change the list being walked. Children without a
    // WorldEffect stay with the fighter.
    const std::vector<Ref<SceneObject>> children = Object().Children();
    for (const Ref<SceneObject>& child : children) {
        if (child && child->Get<WorldEffect>())
            child->SetParent(nullptr);
    }
}
