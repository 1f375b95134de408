#pragma once

#include "engine/scene/Component.h"

struct HpUpdateData;

/// The music of a match, the chime of each turn, and the fighters' voices.
class MatchAudio : public Component {
public:
    static constexpr const char* kVictoryMusic = "music-victory";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPlayBegun();
    void OnHitpointsChanged(const HpUpdateData& change);
};
