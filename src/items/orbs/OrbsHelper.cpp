/*
 * Picks the sprites of an orb by its rarity and type, from a JSON file that is read into
 * OrbPictures. Loading refuses unknown names, empty lists and unread fields, so the lookups can
 * count on at least one picture in each list.
 */
#include "items/orbs/OrbsHelper.h"

#include "engine/content/Content.h"
#include "skills/passives/PassiveSkill.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// One picture for each value named, in the file's order.
template <typename Kind>
using Pictures = std::vector<std::pair<Kind, std::string>>;

template <typename Kind>
Pictures<Kind> ReadPictures(const ContentNode& list) {
    Pictures<Kind> pictures;
    for (const auto& [name, picture] : list.Fields()) {
        const std::optional<Kind> kind = ParseEnum<Kind>(name);
        // The value of kind is read below, so this relies on Fail not returning.
        if (!kind)
            list.Fail("\"" + name + "\" is not a known name");
        pictures.emplace_back(*kind, picture.Sprite());
    }
    // PictureOf falls back on the first entry, which an empty list would not have.
    if (pictures.empty())
        list.Fail("names no picture");
    return pictures;
}

/// A value without a picture of its own takes the first.
template <typename Kind>
const std::string& PictureOf(const Pictures<Kind>& pictures, Kind kind) {
    // If the file lists two rarities and a third is asked for, the first one listed answers, so
    // the order in the file matters.
    const auto found = std::ranges::find(pictures, kind, &std::pair<Kind, std::string>::first);
    return found == pictures.end() ? pictures.front().second : found->second;
}

/// The pictures of content/items/orb-pictures.json.
struct OrbPictures {
    Pictures<Rarity> Orbs;
    Pictures<OrbType> TypeIcons;

    OrbPictures() {
        const ContentNode file = Content::Load("items/orb-pictures.json");
        Orbs = ReadPictures<Rarity>(file["Orbs"]);
        TypeIcons = ReadPictures<OrbType>(file["TypeIcons"]);
        // Has to follow both reads, or it would reject the lists themselves.
        file.RejectUnreadFields();
    }
};

} // namespace

std::string OrbsHelper::GetOrbSprite(Rarity rarity) {
    return PictureOf(Content::Catalog<OrbPictures>().Orbs, rarity);
}

std::string OrbsHelper::GetTypeSprite(OrbType type) {
    return PictureOf(Content::Catalog<OrbPictures>().TypeIcons, type);
}

ui::Props OrbsHelper::Describe(const PassiveSkill* orb, bool isCrafted) {
    if (!orb)
        return {};
    return {{"sprite", GetOrbSprite(orb->Rarity)}, {"glyph", GetTypeSprite(orb->Type)}, {"crafted", isCrafted}};
}
