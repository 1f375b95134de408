#include "hero/avatars/Avatars.h"

#include "contract/GameStatics.h"
#include "engine/platform/Prefs.h"
#include "items/cells/SlotSprites.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <algorithm>

namespace {

constexpr const char* ShowAvatarKey = "avatard";

} // namespace

void Avatars::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Avatars::OnAuthenticated);
}

void Avatars::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    m_UnlockedAvatarIds.clear();
    if (const auto stored = info.FindUserData(GameStatics::KEY_UNLOCKED_AVATARS))
        std::ranges::for_each(GameStatics::SplitEntries(*stored), [this](std::string& id) { Append(std::move(id)); });
    for (const AvatarItem& avatar : AvatarCatalog::All()) {
        if (avatar.Rarity == Rarity::Common)
            Append(std::to_string(avatar.Id));
    }
    SetAvatar(GetAvatar(info.AccountInfo.AvatarUrl), false);
}

void Avatars::Append(std::string id) {
    if (std::ranges::find(m_UnlockedAvatarIds, id) == m_UnlockedAvatarIds.end())
        m_UnlockedAvatarIds.push_back(std::move(id));
}

const AvatarItem& Avatars::GetAvatar(std::string_view id) {
    const std::vector<AvatarItem>& all = AvatarCatalog::All();
    const auto found = std::ranges::find(all, id, [](const AvatarItem& avatar) { return std::to_string(avatar.Id); });
    return found == all.end() ? all.front() : *found;
}

std::string Avatars::GetAvatarFrame(Rarity rarity) {
    return SlotSprites::GetSlot(rarity);
}

bool Avatars::IsUnlocked(const AvatarItem& avatar) const {
    return std::ranges::find(m_UnlockedAvatarIds, std::to_string(avatar.Id)) != m_UnlockedAvatarIds.end();
}

void Avatars::UnlockAvatar(const AvatarItem& avatar) {
    if (!IsUnlocked(avatar))
        UnlockAvatarItems({&avatar});
}

void Avatars::UnlockAvatarItems(const std::vector<const AvatarItem*>& avatars) {
    if (avatars.empty())
        return;
    for (const AvatarItem* avatar : avatars)
        Append(std::to_string(avatar->Id));
    std::string record;
    for (const std::string& id : m_UnlockedAvatarIds)
        record += id + GameStatics::EntrySplitKey;
    // The gateway sends the list again after a failure, rather than this code: a call with a failure handler of its own
    // would no longer go out with a grant that carries it (an avatar found in a chest is saved with the opening), and a
    // refusal for good would be refused again without end.
    Find<BackendAPI>()->CloudUpdatePlayerData(
        GameStatics::KEY_UNLOCKED_AVATARS, record,
        LogWrite(this, "[Avatars] OnAvatarsSaveSuccess", "[Avatars] OnAvatarsSaveFailed"), {}, false);
}

void Avatars::SetAvatar(const AvatarItem& avatar, bool save) {
    if (save)
        Find<BackendAPI>()->SetPlayerAvatarURL(std::to_string(avatar.Id));
    SelectedAvatar = &avatar;
    OnAvatarUpdated.Raise(avatar);
}

bool Avatars::ShowAvatar() {
    return Prefs::GetInt(ShowAvatarKey, 1) == 1;
}

void Avatars::SetShowAvatar(bool show) {
    Prefs::SetInt(ShowAvatarKey, show ? 1 : 0);
    OnShowAvatarUpdated.Raise(show);
}
