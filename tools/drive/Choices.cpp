/*
 * Keeps a match going past what stops it for a tap: stories and dealt cards. UntilTakingCards
 * waits, taps one thing and waits again until the caller's condition holds; FindNeededCard tells
 * it when a certain card must be taken instead of the last.
 */
#include "drive/Choices.h"

#include "entities/player/PlayerEntity.h"
#include "match/objects/MatchObjects.h"
#include "modes/choice/ChoiceUI.h"
#include "modes/draft/MatchDraftUI.h"
#include "tutorial/story/Story.h"

namespace {

bool IsAttack(const ScriptableSkill* skill) {
    return MatchObjects::CanBeCastedToObject(*skill);
}

int CountCards() {
    const Ref<ChoiceUI> choice = Find<ChoiceUI>();
    return choice ? choice->GetOpenCount() : 0;
}

bool IsStoryTold() {
    const Ref<Story> story = Find<Story>();
    return story && story->IsPlaying();
}

} // namespace

// The result counts from 0 within the offer. It is empty once the hero has an attack, or if none
// is offered.
std::optional<int> FindNeededCard() {
    const Ref<PlayerEntityDraft> hero = Find<PlayerEntityDraft>();
    if (!hero || std::ranges::any_of(hero->Skills, IsAttack))
        return std::nullopt;
    const SkillDraftEntry& offer = Find<MatchDraftUI>()->GetOffer();
    const auto attack = std::ranges::find_if(offer, IsAttack, &SkillDraftChoice::NewSkill);
    return attack == offer.end() ? std::nullopt : std::optional(static_cast<int>(attack - offer.begin()));
}

void UntilTakingCards(Driver& driver, const std::function<bool()>& condition, std::string_view what, float seconds) {
    while (true) {
        // The time limit starts anew after each tap.
        driver.Until([&] { return condition() || CountCards() > 0 || IsStoryTold(); }, what, seconds);
        if (condition())
            return;
        // With three cards open and none needed this is choice2; while a story plays the name goes
        // unused.
        const std::string card = "choice" + std::to_string(FindNeededCard().value_or(CountCards() - 1));
        driver.Tap(driver.Await(IsStoryTold() ? "storyNext" : card));
    }
}
