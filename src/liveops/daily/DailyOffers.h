#pragma once

#include "engine/scene/Component.h"

class ObtainableSkillItem;
class ScriptableSkill;
struct TimedContentResetResult;

/// Today's skill for real money: a Rare or better one that the player lacked when the day began.
class DailyOffers : public Component {
public:
    static constexpr const char* OfferIdKey = "skkk";

    /// Null before the first reset answer, and when there is nothing left to offer.
    std::shared_ptr<const ObtainableSkillItem> SkillOffer;

    Event<> OnOfferChanged;

private:
    void OnCreate() override;
    void OnReset(const TimedContentResetResult& result);
    void SetOffer(const ScriptableSkill& skill);
};
