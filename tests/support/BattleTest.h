#pragma once

#include "contract/GameMode.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/SingleplayerMatchState.h"
#include "support/SessionTest.h"

/// A logged-in player in a whole match scene, with its HUD and its finish. For the bare rules, `BoardTest` is faster.
template <typename Base>
class WithBattle : public WithSession<Base> {
protected:
    /// Loads the stage, free of charge, and stops at its start screen. Log in with all managers first.
    void EnterStage(int stageId, Difficulty difficulty = Difficulty::Normal);
    /// Steps until the player may act.
    void AwaitMyTurn();
    /// Strikes every enemy down, and steps until the result screen has played out.
    void WinMatch();
    void AwaitResult();

    static SingleplayerMatchState& Match() { return *Find<SingleplayerMatchState>(); }
    static IEntity& Hero() { return *Match().GetMyAlivePetPlayerEntity(); }
    static void Kill(IEntity& entity);
};

using BattleTest = WithBattle<GameTest>;
using BattleScreenTest = WithBattle<ScreenTest>;
