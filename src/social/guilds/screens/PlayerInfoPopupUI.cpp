/*
 * Fills the dialog about one guild member and passes its button presses on as events, leaving the
 * kick or rank change itself to the subscribers. `Show` sets the document's values and the rank
 * buttons before the dialog opens.
 */
#include "social/guilds/screens/PlayerInfoPopupUI.h"

#include "contract/BackendRecords.h"
#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "social/profile/ProfileBaseUI.h"

void PlayerInfoPopupUI::OnCreate() {
    m_Kick.OnClicked.Subscribe(this, [this] { OnKickClicked.Raise(); });
    m_Promote.OnClicked.Subscribe(this, [this] { OnRankChangeClicked.Raise(true); });
    m_Demote.OnClicked.Subscribe(this, [this] { OnRankChangeClicked.Raise(false); });
}

void PlayerInfoPopupUI::Show(const PlayerProfile& profile, GuildRole role, bool canManage) {
    if (profile.Statistics.empty())
        Log::Warning("[PlayerInfoPopupUI] Statistics not found");
    m_View.Set({{"player", ProfileBaseUI::Describe(profile)},
                {"rank", DescribeRank(role)},
                {"experience", ProfileBaseUI::GetStatisticValue(GameStatics::KEY_EXPERIENCE, profile)},
                {"managed", canManage}});
    // A lieutenant gets both rank buttons, a leader neither, and any other role only the
    // promotion.
    m_Promote.SetVisible(role != GuildRole::Leader);
    m_Demote.SetVisible(role == GuildRole::Lieutenant);
    ShowDialog();
}

ui::Props PlayerInfoPopupUI::DescribeRank(GuildRole role) {
    // The role's numeric value picks the icon, so this order must follow the enum's. `at` throws
    // for a value above 2.
    constexpr std::array kIcons{"glyph/broadsword:steel", "glyph/crested-helmet:blue", "glyph/crown:gold"};
    return {{"name", EnumName(role)}, {"icon", kIcons.at(static_cast<size_t>(role))}};
}
