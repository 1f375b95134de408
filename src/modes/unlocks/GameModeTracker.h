#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"

/// The running mode, which follows from the match scene that was loaded last.
class GameModeTracker : public Component {
public:
    /// Right from the first `OnCreate` of a match scene; other scenes keep the mode of the last match.
    static GameMode Mode();

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& name);
};
