/*
 * Runs two settings buttons that open a web address, one of which also pays a reward. A click on
 * the join button opens the link directly if the claim is already known; otherwise it reads the
 * record from the backend, saves the flag, grants the reward and then opens the link. The
 * processing panel covers that whole exchange and is hidden on success and on failure.
 */
#include "session/community/CommunityButtons.h"

#include "contract/GameStatics.h"
#include "engine/content/Content.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

using GameStatics::KEY_CLICK_REWARDS;

namespace {

constexpr const char* kClickedField = "IsDiscordClicked";

/// content/session/community.json.
struct CommunityReward {
    Obtainable Item = ObtainableCatalog::Read(Content::Load("session/community.json")["Reward"]);
};

/// The login payload does not learn of a claim, so the run remembers whose it was.
struct Claim {
    std::string PlayerId;
};

// With exceptions off, missing or malformed text parses to a discarded value, for which contains
// is false, so it counts as not clicked. The field must be the boolean true: 1 or "true" does not
// count.
bool IsClicked(const std::optional<std::string>& record) {
    const auto clicks = nlohmann::json::parse(record.value_or(""), nullptr, false);
    return clicks.contains(kClickedField) && clicks[kClickedField] == true;
}

void HideProcessing() {
    Find<ProcessPanelUI>()->Hide();
}

} // namespace

void JoinDiscordButton::OnCreate() {
    const ObtainableItem& reward = *Content::Catalog<CommunityReward>().Item;
    m_Join.OnClicked.Subscribe(this, &JoinDiscordButton::JoinClick);
    m_Join.Set(
        {{"costSprite", reward.GetIcon()}, {"cost", HasClaimedReward() ? "" : std::to_string(reward.GetAmount())}});
    m_View.SetVisible(!m_Url.empty());
}

// Either source is enough: the login's data, or the claim remembered during this run. Comparing a
// player id, where a plain flag would do for one account, keeps the reward open to another account
// that logs in later.
bool JoinDiscordButton::HasClaimedReward() const {
    const auto login = Find<BackendAuthentication>();
    return login->IsMe(AppState<Claim>().PlayerId) || IsClicked(login->Info().FindReadOnlyData(KEY_CLICK_REWARDS));
}

void JoinDiscordButton::JoinClick() {
    if (HasClaimedReward()) {
        OpenLink(m_Url);
        return;
    }
    Find<ProcessPanelUI>()->Show();
    // Asks the backend again because the login's copy may be out of date, for instance after a
    // claim on another device.
    Find<BackendAPI>()->GetUserReadOnlyData(Find<BackendAuthentication>()->GetPlayerId(), {KEY_CLICK_REWARDS},
                                            {this, &JoinDiscordButton::OnGotClickRewards}, {this, HideProcessing});
}

void JoinDiscordButton::OnGotClickRewards(const DataResult& result) {
    if (IsClicked(result.Find(KEY_CLICK_REWARDS))) {
        OpenInvite();
        return;
    }
    // The flag is saved before anything is granted. If saving fails, the player gets nothing and
    // can click again; the other order could pay the reward twice.
    Find<BackendAPI>()->CloudUpdatePlayerData(KEY_CLICK_REWARDS, nlohmann::json{{kClickedField, true}}.dump(),
                                              {this, &JoinDiscordButton::OnClaimSaved}, {this, HideProcessing}, true);
}

void JoinDiscordButton::OnClaimSaved() {
    const Obtainable& reward = Content::Catalog<CommunityReward>().Item;
    reward->Obtain();
    Find<ObtainItemUI>()->ShowObtained(reward);
    OpenInvite();
}

// Reached both after a fresh reward and when the backend already had the claim, so either way the
// next click skips the requests.
void JoinDiscordButton::OpenInvite() {
    HideProcessing();
    AppState<Claim>().PlayerId = Find<BackendAuthentication>()->GetPlayerId();
    m_Join.Set("cost", "");
    OpenLink(m_Url);
}

void PlayStoreButton::OnCreate() {
    m_Open.OnClicked.Subscribe(this, [this] { OpenLink(m_Url); });
    m_View.SetVisible(!m_Url.empty());
}
