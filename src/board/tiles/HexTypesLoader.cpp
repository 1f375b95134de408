/*
 * Subscribes to the login payload on creation and passes the tile kinds' title data on to
 * `HexDataTypes::LoadHexTypes`.
 */
#include "board/tiles/HexTypesLoader.h"

#include "board/tiles/HexDataTypes.h"
#include "contract/GameStatics.h"
#include "session/login/BackendAuthentication.h"

void HexTypesLoader::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &HexTypesLoader::OnAuthenticated);
}

void HexTypesLoader::OnAuthenticated(const CombinedInfo& info) {
    HexDataTypes::LoadHexTypes(info.FindTitleData(GameStatics::KEY_HEX_TYPES).value_or(""));
}
