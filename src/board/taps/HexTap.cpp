/*
 * Turns a tap that BoardTap has accepted into an event for the tile under it. It follows the same
 * three events as TargetTap the other way round, so that while a skill is aimed the touches are
 * left to that class.
 */
#include "board/taps/HexTap.h"

#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"

void HexTap::OnCreate() {
    // The base subscribes to the touches and the wheel; without it Tap would not be reached.
    BoardTap::OnCreate();
    const Ref<MatchPlayerSkills> skills = Find<MatchPlayerSkills>();
    skills->OnTargetModeActivated.Subscribe(this, [this] { m_IsAiming = true; });
    skills->OnMoveModeActivated.Subscribe(this, [this] { m_IsAiming = false; });
    Find<MatchState>()->OnTurnChanged.Subscribe(this, [this] { m_IsAiming = false; });
}

void HexTap::Tap(Vec2 worldPosition) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Hex* hex = board->GetHexAt(worldPosition);
    if (!hex)
        return;
    // The sound answers every tap that lands on a tile, even one that the restriction then
    // refuses.
    GameAudio::PlaySound("tap");
    if (IsAllowed(hex))
        OnHexTapped.Raise(*board->GetHexGO(hex));
    else
        Log::Info("[HexTap] Tap was restricted!");
}
