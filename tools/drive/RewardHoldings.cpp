/*
 * Registers the player's currencies, chests, eggs, skills, looks and saved builds, each under its
 * own name. Simple values are returned as their manager holds them, and collections are gathered
 * into an object by id or into an array. All but the energy are lasting.
 */
#include "drive/Holdings.h"
#include "hero/avatars/Avatars.h"
#include "hero/barber/Barber.h"
#include "hero/builds/BuildSaves.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "liveops/membership/MembershipManager.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"
#include "skills/ScriptableSkill.h"

namespace {

using Json = nlohmann::json;

// Relaunch adds prizes from letters to the holdings named "gold" and "gems" and reads them as
// integers, so the names and the number type here must stay in step with it.
const DriveHolding kGold("gold", [] { return Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft); });
const DriveHolding kGems("gems", [] { return Find<PlayerCurrency>()->GetAmount(CurrencyType::Hard); });
const DriveHolding kTickets("tickets", [] { return Find<Tickets>()->CurrentTickets; });
const DriveHolding kSkillShards("skillShards", [] { return Find<SkillShards>()->CurrentShards; });
// Marked as changing with time, which keeps it apart from the lasting holdings that `relaunch`
// compares.
const DriveHolding kEnergy(
    "energy", [] { return Find<GameEnergy>()->CurrentEnergy; }, DriveHolding::Kind::ChangesWithTime);
const DriveHolding kMember("member", [] { return Find<MembershipManager>()->IsSubscribed; });
const DriveHolding kLook("look", [] { return Json(Find<Barber>()->CurrentVisuals.ToData()); });
// Needs a selected avatar, as the pointer is followed without a test.
const DriveHolding kAvatar("avatar", [] { return Find<Avatars>()->SelectedAvatar->Id; });
const DriveHolding kSelectedSkills("selectedSkills", [] { return Find<Skills>()->SelectedSkillIds; });

const DriveHolding kChests("chests", [] {
    Json counts = Json::object();
    for (const Chest* chest : Find<Chests>()->GetOwnedKinds())
        counts[std::to_string(chest->ID)] = Find<Chests>()->GetTotalChests(chest->ID);
    return counts;
});

// An egg's id serves as the key directly, while a chest's is converted first.
const DriveHolding kEggs("eggs", [] {
    Json counts = Json::object();
    for (const Egg* egg : Find<Eggs>()->GetOwnedKinds())
        counts[egg->ID] = Find<Eggs>()->GetTotalEggs(*egg);
    return counts;
});

// Arrays compare in order, so the same skills listed differently would count as a change.
const DriveHolding kSkills("skills", [] {
    Json ids = Json::array();
    for (const ScriptableSkill* skill : Find<Skills>()->GetUnlockedSkills())
        ids.push_back(skill->ID);
    return ids;
});

// Walks the whole catalogue and keeps what is owned, so the ids follow the catalogue's order and
// not that of purchase.
const DriveHolding kAvatars("avatars", [] {
    Json ids = Json::array();
    for (const AvatarItem& avatar : AvatarCatalog::All()) {
        if (avatar.IsOwned())
            ids.push_back(avatar.Id);
    }
    return ids;
});

// Empty slots are skipped, so saves in slots 0 and 2 give an array of two, and a position in it is
// not a slot number.
const DriveHolding kBuilds("builds", [] {
    Json saves = Json::array();
    for (int slot = 0; slot < BuildSaves::SaveSlots; ++slot) {
        if (const BuildSave* save = Find<BuildSaves>()->GetSave(slot))
            saves.push_back(*save);
    }
    return saves;
});

} // namespace
