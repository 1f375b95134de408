/*
 * Steps the player through a list of rewards, one for each accepted press of the next button.
 * ShowRewards takes the list and sets the shared index m_Revealed to 0; ShowNextReward shows the
 * item at that index and moves it on, so that afterwards m_Revealed counts the rewards shown and
 * the current one sits at m_Revealed - 1. Leaving through the continue button raises OnFinished,
 * while a direct call of Close does not.
 */
#include "rewards/chests/ChestRewardUI.h"

#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/skills/SkillShards.h"
#include "items/model/WearableItem.h"
#include "items/ores/Ores.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/obtainables/UnlockItems.h"
#include "rewards/tile/LootItemUI.h"
#include "skills/ScriptableSkill.h"

#include <fmt/format.h>

namespace {

// Seconds for which the next button is held back after each reveal.
constexpr float kNextDelaySeconds = 0.5f;

int GetWearablePictureSize(WearableSlot slot) {
    switch (slot) {
    case WearableSlot::Body:
        return 135;
    case WearableSlot::MainHand:
        return 130;
    case WearableSlot::Shoe:
    case WearableSlot::Arm:
        return 80;
    default:
        return 110;
    }
}

/// Relative to a pile of gold at 100.
int GetPictureSize(const ObtainableItem& reward) {
    switch (reward.GetKind()) {
    case ObtainableKind::Currency:
    case ObtainableKind::Ticket:
    case ObtainableKind::Avatar:
        return 100;
    case ObtainableKind::Egg:
        return 110;
    case ObtainableKind::Recipe:
        return 120;
    case ObtainableKind::Skill:
        return 82;
    case ObtainableKind::Wearable: {
        // An item may report this kind without being a WearableItem; the cast then gives null and
        // the size falls back to 110, the same as for a slot without a size of its own.
        const auto* wearable = dynamic_cast<const WearableItem*>(&reward);
        return wearable ? GetWearablePictureSize(wearable->Slot) : 110;
    }
    default:
        return 80;
    }
}

bool HasRarityToShow(const ObtainableItem& reward) {
    using enum ObtainableKind;
    const ObtainableKind kind = reward.GetKind();
    return kind == Skill || kind == Recipe || kind == Avatar || kind == Egg || kind == Wearable;
}

} // namespace

void ChestRewardUI::OnCreate() {
    m_NextButton.OnClicked.Subscribe(this, &ChestRewardUI::NextClick);
    m_ShowSkillButton.OnClicked.Subscribe(this, &ChestRewardUI::ShowSkillClick);
    // Closes first, so that a listener that goes on to something else at OnFinished, as ChestsUI
    // does with the next chest, finds this view already hidden.
    m_ContinueButton.OnClicked.Subscribe(this, [this] {
        Close();
        OnFinished.Raise();
    });
}

void ChestRewardUI::ShowRewards(const Obtainables& rewards) {
    // An empty list closes the view and raises no OnFinished, so a caller that waits for that
    // event has to handle the empty case itself.
    if (rewards.empty())
        return Close();
    m_CurrentRewards = rewards;
    m_Revealed = 0;
    m_View.Show();
    ShowNextReward();
}

// ChestsUI calls this whenever its panel opens or closes, so it may run with nothing on show. The
// list and the index stay as they are until the next ShowRewards.
void ChestRewardUI::Close() {
    Find<CurrencyEffectUI>()->ResetUI();
    m_View.Hide();
}

void ChestRewardUI::NextClick() {
    // The running delay turns a press away by itself, besides the disabled button, so quick
    // presses cannot skip a reward.
    if (m_NextDelay.IsRunning())
        return;
    if (m_Revealed < m_CurrentRewards.size())
        ShowNextReward();
    else
        Log::Info("[ChestRewardUI] OutOfRewards: (index: {})", m_Revealed);
}

void ChestRewardUI::ShowNextReward() {
    m_NextButton.SetInteractable(false);
    m_NextDelay = After(kNextDelaySeconds, [this] { m_NextButton.SetInteractable(true); });
    // The index moves on as the reward is read. With three rewards, the first call shows element 0
    // and leaves m_Revealed at 1, so the counter reads "1/3"; the third leaves it at 3, which
    // equals count and sets isLast.
    const ObtainableItem& reward = *m_CurrentRewards.at(m_Revealed++);
    const size_t count = m_CurrentRewards.size();
    const auto* skill = reward.As<ObtainableSkillItem>();

    m_View.Set({{"reward", LootItemUI::Row(reward)},
                {"info", reward.GetObtainedDescription(true)},
                {"counter", count > 1 ? fmt::format("{}/{}", m_Revealed, count) : ""},
                {"pictureSize", GetPictureSize(reward)},
                {"showsRarity", HasRarityToShow(reward)},
                {"framed", reward.GetKind() == ObtainableKind::Avatar},
                {"isSkill", skill != nullptr},
                {"isLast", m_Revealed == count}});
    // Holds the rewards shown so far, the new one included, because m_Revealed has already moved
    // past it.
    m_Haul.SetRows(LootItemUI::Rows({m_CurrentRewards.begin(), m_CurrentRewards.begin() + m_Revealed}, {.Pop = true}));
    if (skill)
        m_SkillCard.SetData(*skill->RewardSkill);
    ShowTracker(reward);
    m_ItemDetails.Show(reward);
    m_RevealClip.Play();
    GameAudio::PlayHighPrioSound(skill ? "unlock" : "chest-reveal");

    const Ref<CurrencyEffectUI> flight = Find<CurrencyEffectUI>();
    flight->ResetUI(true);
    if (const auto* money = reward.As<ObtainableCurrencyItem>())
        flight->Launch(m_Picture.ScreenRect().Centre(), money->Type, money->Amount);
}

void ChestRewardUI::ShowTracker(const ObtainableItem& reward) {
    std::optional<int> owned;
    std::string sprite;
    // The tracker shows what the player owns in total, not the amount that this reward adds.
    if (const auto* ore = reward.As<ObtainableOreItem>()) {
        owned = Find<Ores>()->GetAmount(ore->OreId);
        sprite = reward.GetIcon();
    } else if (reward.As<ObtainableShardRarityItem>()) {
        owned = Find<SkillShards>()->CurrentShards;
        sprite = CurrencyUIHelper::SkillShardSprite;
    }
    // A reward that is neither ore nor shards still sets both values, to an empty sprite and "0",
    // so nothing from the previous reward stays behind.
    m_Tracker.Set({{"sprite", sprite}, {"text", std::to_string(owned.value_or(0))}});
}

void ChestRewardUI::ShowSkillClick() {
    // The index is already past the reward on show, hence the - 1. It needs at least one reveal,
    // since m_Revealed is unsigned and 0 - 1 would wrap.
    if (const auto* skill = m_CurrentRewards.at(m_Revealed - 1)->As<ObtainableSkillItem>())
        Find<CharacterUI>()->OpenShowSkillClick(skill->RewardSkill->ID);
}
