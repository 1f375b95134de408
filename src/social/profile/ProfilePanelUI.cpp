/*
 * Keeps the player's menu card in step with the systems it draws from. OnCreate subscribes one
 * RefreshData to the events for name, avatar, experience, membership and rating, and each of them
 * rebuilds the whole card. OnStart makes the first fill and then shows the view. A tap is passed
 * on through OnClicked for others to handle.
 */
#include "social/profile/ProfilePanelUI.h"

#include "engine/text/Text.h"
#include "foundation/text/Strings.h"
#include "hero/avatars/Avatars.h"
#include "liveops/levels/Levels.h"
#include "liveops/membership/MembershipManager.h"
#include "multiplayer/ranked/EloScore.h"
#include "session/player/PlayerData.h"

namespace {

constexpr const char* kDefaultProfileSprite = "glyph/visored-helm:steel";

ui::Props DescribeExperience(const Levels& levels) {
    // The last level has no next threshold to measure against, so the bar is given as 1 of 1,
    // which is full.
    if (levels.IsMaxLevel())
        return {{"value", 1}, {"maximum", 1}, {"text", Strings::MaxLevel}};
    const int start = levels.GetExperienceToLevel();
    const int next = levels.GetNextLevelExperience();
    // The bar counts from the start of the current level, while the text gives totals. With 180
    // experience in a level that runs from 100 to 250, the bar stands at 80 of 150 and the text
    // reads "180/250".
    return {{"value", levels.Experience - start},
            {"maximum", next - start},
            {"text", fmt::format("{}/{}", levels.Experience, next)}};
}

} // namespace

void ProfilePanelUI::OnCreate() {
    m_View.On("tapped", this, [this] { OnClicked.Raise(); });
    Find<PlayerData>()->OnNameUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
    Find<Avatars>()->OnAvatarUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
    Find<Avatars>()->OnShowAvatarUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
    Find<Levels>()->OnExperienceUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
    Find<MembershipManager>()->OnUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
    Find<EloScore>()->OnUpdated.Subscribe(this, &ProfilePanelUI::RefreshData);
}

void ProfilePanelUI::OnStart() {
    // The events report changes only, so the card needs this first fill before it is shown.
    RefreshData();
    m_View.Show();
}

void ProfilePanelUI::RefreshData() {
    // Dereferenced unchecked: an avatar must be selected by the time OnStart runs, and at every
    // later event.
    const AvatarItem& avatar = *Find<Avatars>()->SelectedAvatar;
    const Levels& levels = *Find<Levels>();
    // A player who hides the avatar gets the default sprite, but the frame still follows the
    // rarity of the selected avatar.
    m_View.Set({{"name", Find<PlayerData>()->PlayerName()},
                {"avatar", ui::Props{{"icon", Avatars::ShowAvatar() ? avatar.Icon : kDefaultProfileSprite},
                                     {"frame", Avatars::GetAvatarFrame(avatar.Rarity)}}},
                {"levelText", levels.GetLevelInfoString()},
                {"experience", DescribeExperience(levels)},
                {"rating", Text::Grouped(Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic))},
                {"member", Find<MembershipManager>()->IsSubscribed}});
}
