#include "items/orbs/OrbsHelper.h"

#include "engine/content/Content.h"
#include "skills/passives/PassiveSkill.h"

#include <map>

namespace {

/// The pictures of content/items/orb-pictures.json.
struct OrbPictures {
    std::map<Rarity, std::string> Orbs;
    std::map<OrbType, std::string> TypeIcons;

    OrbPictures() {
        const ContentNode file = Content::Load("items/orb-pictures.json");
        for (const Rarity rarity : EnumValues<Rarity>())
            Orbs[rarity] = file["Orbs"][EnumName(rarity)].Sprite();
        for (const OrbType type : EnumValues<OrbType>())
            TypeIcons[type] = file["TypeIcons"][EnumName(type)].Sprite();
        file.RejectUnreadFields();
    }
};

} // namespace

std::string OrbsHelper::GetOrbSprite(Rarity rarity) {
    return Content::Catalog<OrbPictures>().Orbs.at(rarity);
}

std::string OrbsHelper::GetTypeSprite(OrbType type) {
    return Content::Catalog<OrbPictures>().TypeIcons.at(type);
}

ui::Props OrbsHelper::Describe(const PassiveSkill* orb, bool isCrafted) {
    if (!orb)
        return {};
    return {{"sprite", GetOrbSprite(orb->Rarity)}, {"glyph", GetTypeSprite(orb->Type)}, {"crafted", isCrafted}};
}
