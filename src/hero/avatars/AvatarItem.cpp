/*
 * Loads the avatars from content, checking each one, and leaves the question of who owns them to
 * the scene's `Avatars`.
 */
#include "hero/avatars/AvatarItem.h"

#include "contract/rewards/RewardNames.h"
#include "engine/content/Content.h"
#include "hero/avatars/Avatars.h"

std::string AvatarItem::GetName() const {
    return EnumName(Rarity) + " Avatar";
}

bool AvatarItem::IsOwned() const {
    return Find<Avatars>()->IsUnlocked(*this);
}

bool AvatarItem::Obtain(bool) const {
    Find<Avatars>()->UnlockAvatar(*this);
    return true;
}

AvatarCatalog::AvatarCatalog() {
    const ContentNode file = Content::Load("hero/avatars.json");
    for (const ContentNode& node : file.Items()) {
        AvatarItem avatar;
        avatar.Id = node.Get<int>("Id");
        // `Avatars` records an unlock by id alone, so two avatars with one id would unlock
        // together.
        if (avatar.Id < 0 || avatar.Id >= RewardNames::kFirstAuthoredId ||
            std::ranges::count(m_Avatars, avatar.Id, &AvatarItem::Id) > 0)
            node.Fail("that id is taken or out of range");
        avatar.Rarity = node.Get<Rarity>("Rarity");
        avatar.Icon = node["Icon"].Sprite();
        m_Avatars.push_back(avatar);
    }
    // `Avatars::GetAvatar` falls back on the front of this list, which an empty one does not have.
    if (m_Avatars.empty())
        file.Fail("there must be a default avatar");
    file.RejectUnreadFields();
}

const std::vector<AvatarItem>& AvatarCatalog::All() {
    return Content::Catalog<AvatarCatalog>().m_Avatars;
}
