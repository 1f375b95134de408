/*
 * Two boards take their environment from the launched adventure region or raid, and fall back on
 * the one set at construction when there is none to ask.
 */
#include "board/state/ModeHexMapStates.h"

#include "modes/adventure/Adventure.h"
#include "modes/raids/Raids.h"

EnvironmentType AdventureHexMapState::GetEnvType() const {
    const Ref<Adventure> adventure = Find<Adventure>();
    return adventure ? adventure->GetLaunchedRegionData().Environment : HexMapState::GetEnvType();
}

EnvironmentType RaidHexMapState::GetEnvType() const {
    const Ref<Raids> raids = Find<Raids>();
    const Raid* raid = raids ? raids->FindLaunchedRaid() : nullptr;
    return raid ? raid->Environment : HexMapState::GetEnvType();
}
