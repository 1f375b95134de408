/*
 * Starts the match music, swaps it at the end, and plays sounds on events in between. The turn
 * chime and the ending are subscribed on creation, but the fighters' voices only once play begins,
 * when their hit points are looked up.
 */
#include "hud/sound/MatchAudio.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/GameAudio.h"
#include "hero/barber/CharacterVisuals.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

namespace {

constexpr const char* kMatchMusic = "music-battle";
constexpr const char* kMatchMusicBoss = "music-boss";

void PlayEnding(bool win) {
    // The introduction reports even the hero's fall as a win, and has a fanfare of its own for the end.
    if (GameModeTracker::Mode() == GameMode::Tutorial)
        return GameAudio::StopMusic();
    GameAudio::PlayMusic(win ? MatchAudio::kVictoryMusic : "music-defeat");
}

} // namespace

void MatchAudio::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnPlayBegun.Subscribe(this, &MatchAudio::OnPlayBegun);
    match.OnTurnChanged.Subscribe(this, [] { GameAudio::PlayHighPrioSound("turn-start"); });
    match.OnMatchEnded.Subscribe(this, PlayEnding);
}

void MatchAudio::OnStart() {
    // The current match is only asked about a boss in adventure mode; other modes get the ordinary
    // music.
    const bool isBossStage = GameModeTracker::Mode() == GameMode::Adventure && MatchManager::DescribeCurrent().IsBoss;
    GameAudio::PlayMusic(isBossStage ? kMatchMusicBoss : kMatchMusic);
}

void MatchAudio::OnPlayBegun() {
    // Covers the fighters found at this moment; one that joins later isn't subscribed here.
    for (const Ref<IEntityHitpoints>& hitpoints : FindAll<IEntityHitpoints>())
        hitpoints->OnHPChanged.Subscribe(this, &MatchAudio::OnHitpointsChanged);
}

void MatchAudio::OnHitpointsChanged(const HpUpdateData& change) {
    // A change without an entity falls back to the male voice.
    const bool isFemale = change.Entity && change.Entity->GetFigure()->GetGender() == Gender::Female;
    // Tested first, so a killing blow plays the death cry alone. A neutral hit from 50 to 30 plays
    // the hurt sound, while healing from 30 to 50 is silent.
    if (change.Current <= 0)
        GameAudio::PlaySound(isFemale ? "death-female" : "death-male");
    else if (change.Current < change.Previous && change.DamageType == DamageType::Neutral)
        GameAudio::PlaySound(isFemale ? "hurt-female" : "hurt-male");
}
