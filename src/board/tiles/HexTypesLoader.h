#pragma once

#include "engine/scene/Component.h"

struct CombinedInfo;

/// Reads the tile kinds from the title data of every login.
class HexTypesLoader : public Component {
private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
};
