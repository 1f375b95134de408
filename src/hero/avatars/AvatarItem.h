#pragma once

#include "rewards/obtainables/ObtainableAsset.h"

/// A portrait that stands for a player.
class AvatarItem : public ObtainableOfKind<AvatarItem, ObtainableKind::Avatar> {
public:
    ::Rarity Rarity = ::Rarity::Common;

    std::string GetName() const override;
    std::string GetInfoDescription() const override { return GetName(); }
    std::string GetObtainedDescription(bool) const override { return "You found an Avatar"; }
    ::Rarity GetRarity() const override { return Rarity; }
    bool IsOwned() const override;
    bool Obtain(bool save = true) const override;
};

/// Every avatar of content/hero/avatars.json; the first is the default.
class AvatarCatalog {
public:
    AvatarCatalog();

    static const std::vector<AvatarItem>& All();

private:
    std::vector<AvatarItem> m_Avatars;
};
