/*
 * Keeps one skill on sale for real money. Each reset answer either looks up the skill whose ID was
 * stored in the preferences or draws a new locked one, then wraps it as an obtainable item and
 * announces the change.
 */
#include "liveops/daily/DailyOffers.h"

#include "engine/platform/Prefs.h"
#include "hero/skills/Skills.h"
#include "liveops/reset/TimedContentHandler.h"
#include "rewards/obtainables/UnlockItems.h"
#include "skills/ScriptableSkill.h"

namespace {

const char* GetSkillOfferStoreProductId(Rarity rarity) {
    return rarity == Rarity::Heroic ? "skill_offer_hero" : rarity == Rarity::Epic ? "skill_offer_epic" : "skill_offer";
}

const ScriptableSkill* DrawSkill() {
    // Cleared before the draw, so that an empty draw leaves no old ID behind and the next answer
    // draws again.
    Prefs::Delete(DailyOffers::OfferIdKey);
    const ScriptableSkill* skill = Find<Skills>()->GetRandomLockedSkill({Rarity::Rare, Rarity::Epic, Rarity::Heroic});
    if (skill)
        Prefs::SetInt(DailyOffers::OfferIdKey, skill->ID);
    return skill;
}

} // namespace

void DailyOffers::OnCreate() {
    Find<TimedContentHandler>()->OnGotResult.Subscribe(this, &DailyOffers::OnReset);
}

void DailyOffers::OnReset(const TimedContentResetResult& result) {
    const bool isKept = !result.ResetDaily && Prefs::Has(OfferIdKey);
    if (const ScriptableSkill* skill = isKept ? Skills::GetSkill(Prefs::GetInt(OfferIdKey, -1)) : DrawSkill())
        SetOffer(*skill);
}

void DailyOffers::SetOffer(const ScriptableSkill& skill) {
    // An answer that keeps the same skill keeps the offer object too and raises no event.
    if (SkillOffer && SkillOffer->RewardSkill == &skill)
        return;
    const auto offer = std::make_shared<ObtainableSkillItem>(skill);
    offer->ProductId = GetSkillOfferStoreProductId(skill.Rarity);
    offer->CurrencyType = CurrencyType::Real;
    SkillOffer = offer;
    OnOfferChanged.Raise();
}
