#pragma once

#include "engine/scene/Component.h"

struct CombinedInfo;

/// Reads the board layouts from the title data of the first login of the run; the start-up waits for them.
class MapsLoader : public Component {
public:
    static bool IsLoaded();

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
};
