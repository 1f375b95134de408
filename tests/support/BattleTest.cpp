/*
 * Carries a logged-in player through a whole match, from launching a stage to the event that ends
 * the result screen.
 */
#include "support/BattleTest.h"

#include "entities/contracts/IEntityHitpoints.h"
#include "hud/finish/MatchFinishUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "modes/adventure/Adventure.h"
#include "tutorial/story/Story.h"

template <typename Base>
void WithBattle<Base>::EnterStage(int stageId, Difficulty difficulty) {
    Adventure& adventure = *Find<Adventure>();
    adventure.SetLaunchedStage(stageId);
    adventure.LaunchedDifficulty = difficulty;
    Scenes::Load(Adventure::kSceneName);
    this->Step(2);
}

template <typename Base>
void WithBattle<Base>::AwaitMyTurn() {
    ASSERT_TRUE(this->StepUntil([] {
        // Asked again on every poll, so a story that opens during the wait is ended too.
        if (const Ref<Story> story = Find<Story>())
            story->EndScenarioClick();
        const Ref<IEntity> onTurn = Match().GetEntityOnTurn();
        return onTurn && onTurn->IsMine() && !Match().IsTurnChanging() && Match().AreActionsEmpty() &&
               Find<TurnButtonHandler>()->IsInteractable();
    }));
}

template <typename Base>
void WithBattle<Base>::WinMatch() {
    for (const Ref<IEntity>& entity : Match().GetAliveEntities()) {
        if (entity->GetTeamID() != Hero().GetTeamID())
            Kill(*entity);
    }
    AwaitResult();
}

template <typename Base>
void WithBattle<Base>::AwaitResult() {
    // The flag is set by an event, so the subscription has to stand before the stepping starts.
    Tracked listener;
    bool isShown = false;
    Find<MatchFinishUI>()->OnShowUICompleted.Subscribe(&listener, [&] { isShown = true; });
    ASSERT_TRUE(this->StepUntil([&] { return isShown; }));
}

template <typename Base>
void WithBattle<Base>::Kill(IEntity& entity) {
    // Takes away exactly what is left: at 30 hit points the amount is -30.
    entity.GetHitpoints()->IncreaseHP({.Amount = -entity.GetHitpoints()->GetCurrent(), .IsPiercing = true});
}

// The template bodies are in this source file, so other tests can link only against the bases
// instantiated here.
template class WithBattle<GameTest>;
template class WithBattle<ScreenTest>;
