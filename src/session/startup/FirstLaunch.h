#pragma once

#include "engine/scene/Component.h"

/// Notices the first start of each version of the game, after which the tutorials begin again at their first scenario.
class FirstLaunch : public Component {
public:
    /// The preference that holds the version of the last start.
    static constexpr const char* VersionKey = "v";

    /// True until the running version has been noted.
    static bool IsFirstVersionLaunch();
    static void NoteVersionLaunched();

private:
    void OnCreate() override;
};
