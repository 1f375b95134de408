#pragma once

#include "engine/scene/Component.h"
#include "hero/avatars/AvatarItem.h"

#include <string>
#include <vector>

/// The avatars that the player has, the chosen one, and the portraits of other players. An account's avatar URL
/// holds the avatar's id, and an unknown id gives the first avatar.
class Avatars : public Component {
public:
    const AvatarItem* SelectedAvatar = &GetAvatar({});
    Event<const AvatarItem&> OnAvatarUpdated;
    Event<bool> OnShowAvatarUpdated;

    static const AvatarItem& GetAvatar(std::string_view id);
    static std::string GetAvatarSprite(std::string_view id) { return GetAvatar(id).Icon; }
    static std::string GetAvatarFrame(Rarity rarity);
    static std::string GetAvatarFrame(std::string_view id) { return GetAvatarFrame(GetAvatar(id).Rarity); }

    bool IsUnlocked(const AvatarItem& avatar) const;
    void UnlockAvatar(const AvatarItem& avatar);
    void UnlockAvatarItems(const std::vector<const AvatarItem*>& avatars);
    void SetAvatar(const AvatarItem& avatar, bool save);

    static bool ShowAvatar();
    void SetShowAvatar(bool show);

private:
    void OnCreate() override;
    void OnAuthenticated();

    void Append(std::string id);

    /// In the order of unlocking; ids that name no avatar are kept as they came.
    std::vector<std::string> m_UnlockedAvatarIds;
};
