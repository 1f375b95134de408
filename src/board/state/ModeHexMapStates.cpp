#include "board/state/ModeHexMapStates.h"

#include "modes/adventure/Adventure.h"
#include "modes/raids/Raids.h"

EnvironmentType AdventureHexMapState::GetEnvType() const {
    const Ref<Adventure> adventure = Find<Adventure>();
    return adventure ? adventure->GetLaunchedRegionData().Environment : HexMapState::GetEnvType();
}

EnvironmentType RaidHexMapState::GetEnvType() const {
    const Ref<Raids> raids = Find<Raids>();
    return raids ? raids->GetLaunchedRaid().Environment : HexMapState::GetEnvType();
}
