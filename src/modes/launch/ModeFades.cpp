/*
 * Maps a mode to the fades for its page and its match launch. Modes without a case of their own
 * get the generic set.
 */
#include "modes/launch/ModeFades.h"

using namespace TransitionID;

ModeFades ModeFades::Of(GameMode mode) {
    switch (mode) {
    case GameMode::Challenge:
        return {{TransChallengeInOpenID, TransChallengeOutOpenID},
                {TransChallengeInCloseID, TransChallengeOutCloseID},
                ChallengeLaunchTransID};
    case GameMode::Raid:
        return {{TransRaidInOpenID, TransRaidOutOpenID}, {TransRaidInCloseID, TransRaidOutCloseID}, TransRaidLaunchID};
    case GameMode::GodFight:
        return {{TransGodFightInOpenID, TransGodFightOutOpenID},
                {TransGodFightInCloseID, TransGodFightOutCloseID},
                TransGodFightLaunchID};
    case GameMode::Tower:
        // Only the launch id is named here, so opening and closing keep the generic steps from the
        // struct's defaults.
        return {.Launch = TowerLaunchTransID};
    case GameMode::Draft:
        return {.Launch = DraftLaunchTransID};
    default:
        return {};
    }
}
