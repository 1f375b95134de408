#pragma once

#include "engine/scene/Component.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "rewards/obtainables/Obtainable.h"
#include "session/services/SimpleVideoAdBehaviour.h"

/// The chest for one video a day, and its entry in the main menu.
class DailyAdReward : public Component {
public:
    /// `IsWatched` may have changed.
    Event<> OnRefreshed;

    static const Obtainable& GetReward();
    static bool IsWatched();
    void ShowVideoAd();

private:
    void OnCreate() override;
    void Refresh();
    void OnVideoResult(ShowResult result);
    void OnAnswer(bool isAccepted);

    SimpleVideoAdBehaviour m_Video;
    bool m_IsRequested = false;
    MenuEntry m_Entry{MenuDocks::DailyAd, "Video", "glyph/clapperboard:ice"};
};
