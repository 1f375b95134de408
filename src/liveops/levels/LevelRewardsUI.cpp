/*
 * Shows the level rewards one chunk of levels at a time, with a free and a premium reward for each
 * level, and claims them. ShowChunkOf picks the chunk and redraws it, and ScrollTo then places the
 * slider within it, so they run in that order. The menu entry and the profile panel are
 * highlighted while any reward can be claimed, whether or not this panel is open.
 */
#include "liveops/levels/LevelRewardsUI.h"

#include "contract/LevelTrack.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/notices/AdventureNotifyUI.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"
#include "social/profile/ProfilePanelUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr float kClaimSeconds = 0.8f;

} // namespace

void LevelRewardsUI::OnCreate() {
    m_Levels = Find<Levels>();
    m_Levels->OnExperienceUpdated.Subscribe(this, &LevelRewardsUI::RefreshAttention);
    m_Levels->OnRewardClaimed.Subscribe(this, &LevelRewardsUI::RefreshAttention);
    Find<LevelPremiumRewardsUI>()->OnPremiumPurchased.Subscribe(this, [this] {
        // The purchase can make premium rewards claimable, so the highlights are renewed even
        // while the panel is closed.
        RefreshAttention();
        if (m_View.IsVisible())
            Refresh();
    });

    const auto open = [this] { OpenPanelClick(true); };
    m_Entry.OnClicked.Subscribe(this, open);
    Find<ProfilePanelUI>()->OnClicked.Subscribe(this, open);
    Find<AdventureNotifyUI>()->Add("levelRewardNotice", [] { return Find<Levels>()->HasClaimableReward(); },
                                   {this, open});

    // The buttons below capture this by value, since the local is gone once OnCreate returns.
    const auto showChunk = [this](int firstLevel) {
        ShowChunkOf(firstLevel);
        ScrollTo(m_Levels->GetLevel());
    };
    m_Previous.OnClicked.Subscribe(this, [this, showChunk] { showChunk(m_FirstLevel - ChunkLevels); });
    m_Next.OnClicked.Subscribe(this, [this, showChunk] { showChunk(m_FirstLevel + ChunkLevels); });
    m_OpenPurchase.OnClicked.Subscribe(this, [] { Find<LevelPremiumRewardsUI>()->OpenConfirmPanel(true); });
    m_View.On("claimFree", this, [this](int level) { ClaimClick(level, false); });
    m_View.On("claimPremium", this, [this](int level) { ClaimClick(level, true); });
}

void LevelRewardsUI::OnStart() {
    RefreshAttention();
    m_Entry.Show();
}

void LevelRewardsUI::OpenPanelClick(bool open) {
    if (open) {
        const int level = m_Levels->GetLowestClaimable(false);
        // Filled and scrolled before the panel is shown, so it doesn't open on the former chunk.
        ShowChunkOf(level);
        ScrollTo(level);
    }
    SetShown(open);
}

float LevelRewardsUI::GetScrollPosition(int level, int playerLevel, int sliderMin, int sliderMax) {
    const auto at = [&](int shown) { return static_cast<float>(shown - sliderMin) / (sliderMax - sliderMin); };
    float position = at(level);
    // Exactly 0 means that the level equals sliderMin, one below the chunk, so the player's own
    // level is used instead. With a slider from 0 to 11, level 0 and a player at level 5 give 5 /
    // 11, about 0.45.
    if (position == 0)
        position = at(playerLevel);
    // Snaps near the ends and also bounds the result: a player level below the chunk gives a
    // negative position and lands on 0, one far above it lands on 1.
    return position < 0.05f ? 0 : position > 0.95f ? 1 : position;
}

void LevelRewardsUI::ScrollTo(int level) {
    // These ends must match the sliderMin and sliderMax that Refresh gives the view, and
    // m_FirstLevel must already be that of the new chunk.
    const int sliderMin = m_FirstLevel - 1;
    m_View.Set("scroll", ui::Props{{"at", GetScrollPosition(level, m_Levels->GetLevel(), sliderMin,
                                                            sliderMin + ChunkLevels + 1)}});
}

void LevelRewardsUI::ShowChunkOf(int level) {
    // The clamp lets callers pass a level off the track, as the previous and next buttons may at
    // its ends.
    level = std::clamp(level, LevelTrack::FirstRewardLevel, Levels::MaxLevel);
    // Rounds down to the chunk's first level. If rewards began at level 2 and a chunk held 10
    // levels, level 17 would give 17 - 15 % 10 = 12.
    m_FirstLevel = level - (level - LevelTrack::FirstRewardLevel) % ChunkLevels;
    Refresh();
}

void LevelRewardsUI::Refresh() {
    const int lastLevel = m_FirstLevel + ChunkLevels - 1;
    std::vector<ui::Props> steps;
    for (int level = m_FirstLevel; level <= lastLevel; ++level) {
        steps.push_back({{"level", level},
                         {"free", Describe(m_Levels->GetRewardByLevel(level, false))},
                         {"premium", Describe(m_Levels->GetRewardByLevel(level, true))}});
    }
    m_Steps.SetRows(steps);
    // The slider's ends lie half a step beyond the first and the last level.
    m_View.Set({{"firstLevel", m_FirstLevel},
                {"sliderMin", m_FirstLevel - 1},
                {"sliderMax", m_FirstLevel + ChunkLevels},
                {"level", m_Levels->GetLevel()},
                {"levelText", m_Levels->GetLevelInfoString()},
                {"rangeText", fmt::format("{} - {}", m_FirstLevel, lastLevel)},
                {"hasPass", Find<LevelRewardsBattlePass>()->IsOwned}});
    m_Previous.Set("enabled", m_FirstLevel > LevelTrack::FirstRewardLevel);
    m_Next.Set("enabled", lastLevel < Levels::MaxLevel);
    // Sounds on each redraw, not only on opening, while the shown chunk holds something to claim.
    if (m_Levels->HasClaimableReward(m_FirstLevel, lastLevel))
        GameAudio::PlaySound("notification");
}

void LevelRewardsUI::RefreshAttention() {
    const bool isWaiting = m_Levels->HasClaimableReward();
    m_Entry.SetAttention(isWaiting);
    Find<ProfilePanelUI>()->SetHighlight(isWaiting);
}

ui::Props LevelRewardsUI::Describe(const TrophyReward* reward) const {
    // A level without a reward on this row yields empty props, so the step keeps its place.
    if (!reward || !reward->Reward)
        return {};
    // The key tells apart the two rewards of one level: level 12 gives "12p" for premium and "12f"
    // for free.
    return LootItemUI::Row(*reward->Reward)
        .Set("claimable", m_Levels->CanBeClaimed(*reward))
        .Set("claimed", reward->IsClaimed)
        .Set("key", fmt::format("{}{}", reward->Level, reward->IsPremium ? "p" : "f"));
}

void LevelRewardsUI::ClaimClick(int level, bool premium) {
    const TrophyReward* reward = m_Levels->GetRewardByLevel(level, premium);
    // Checked again at the tap, since the row shows the state as of the last redraw.
    if (!reward || !m_Levels->CanBeClaimed(*reward))
        return;
    Find<ProcessPanelUI>()->Show();
    m_Levels->ClaimReward(
        *reward, {this, [this](const TrophyReward& claimed, bool success) { Start(ShowClaim(claimed, success)); }});
}

// Takes the reward by value: the routine outlives the callback that starts it, and a reference
// could dangle after the wait.
Routine LevelRewardsUI::ShowClaim(TrophyReward reward, bool success) {
    if (success) {
        // The process panel stays up through this pause, and the redraw and the popup follow once
        // it is gone.
        co_await Seconds(kClaimSeconds);
        Find<ProcessPanelUI>()->Hide();
        Refresh();
        Find<ObtainItemUI>()->ShowObtained(reward.Reward);
    } else {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
        Find<ProcessPanelUI>()->Hide();
    }
}
