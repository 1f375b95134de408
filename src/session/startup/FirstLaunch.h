#pragma once

#include "engine/scene/Component.h"

/// Notices the first start of each version of the game, after which the tutorials begin again at their first scenario.
class FirstLaunch : public Component {
public:
    /// The preference that holds the version of the last start.
    static constexpr const char* VersionKey = "v";

    /// With `doResetDataOnFirstLaunch`, the first start of a new version also deletes every stored preference; the
    /// game's own start scene leaves it off.
    explicit FirstLaunch(bool doResetDataOnFirstLaunch = false)
        : m_DoResetDataOnFirstLaunch(doResetDataOnFirstLaunch) {}

    /// True until the running version has been noted.
    static bool IsFirstVersionLaunch();
    static void NoteVersionLaunched();

private:
    void OnCreate() override;

    bool m_DoResetDataOnFirstLaunch;
};
