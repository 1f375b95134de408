#include "hero/avatars/Avatars.h"

#include "contract/GameStatics.h"
#include "engine/platform/Prefs.h"
#include "items/cells/SlotSprites.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

constexpr const char* ShowAvatarKey = "avatard";

} // namespace

void Avatars::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Avatars::OnAuthenticated);
}

void Avatars::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    m_UnlockedAvatarIds.clear();
    for (const int id : GameStatics::ParseIds(info.FindUserData(GameStatics::KEY_UNLOCKED_AVATARS).value_or("")))
        m_UnlockedAvatarIds.insert(id);
    for (const AvatarItem& avatar : AvatarCatalog::All()) {
        if (avatar.Rarity == Rarity::Common)
            m_UnlockedAvatarIds.insert(avatar.Id);
    }
    SetAvatar(GetAvatar(info.AccountInfo.AvatarUrl), false);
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
    return m_UnlockedAvatarIds.contains(avatar.Id);
}

void Avatars::UnlockAvatar(const AvatarItem& avatar) {
    if (!IsUnlocked(avatar))
        UnlockAvatarItems({&avatar});
}

void Avatars::UnlockAvatarItems(const std::vector<const AvatarItem*>& avatars) {
    if (avatars.empty())
        return;
    for (const AvatarItem* avatar : avatars)
        m_UnlockedAvatarIds.insert(avatar->Id);
    Find<BackendAPI>()->SaveUserData(GameStatics::KEY_UNLOCKED_AVATARS,
                                     GameStatics::FormatIds({m_UnlockedAvatarIds.begin(), m_UnlockedAvatarIds.end()}));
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
