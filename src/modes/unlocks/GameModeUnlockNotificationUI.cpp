#include "modes/unlocks/GameModeUnlockNotificationUI.h"

#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Text.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/popups/NotificationUI.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "modes/unlocks/ModeCards.h"

namespace {

constexpr float kDelay = 0.5f;

std::string GetSaveKey(GameMode mode) {
    return "gmnui_" + Text::Lower(EnumName(mode));
}

bool IsDue(GameMode mode) {
    const ModeCardData& card = ModeCards::Get(mode);
    const int level = Find<Levels>()->GetLevel();
    return Prefs::GetInt(GetSaveKey(mode)) == 0 && level >= card.LevelToUnlock && level <= card.LastNoticeLevel &&
           (mode != GameMode::Challenge || Adventure::ReturnedFromAdventure());
}

bool IsScreenTaken() {
    return Find<NotificationUI>()->IsShown() || IBackKeyBlocker::IsAnyBlocking() || IMenuCover::IsAnyCovering();
}

} // namespace

void GameModeUnlockNotificationUI::OnCreate() {
    m_CancelButton.OnClicked.Subscribe(this, [this] { Hide(); });
    m_ConfirmButton.OnClicked.Subscribe(this, [this] {
        Hide();
        OnConfirmed.Raise(m_Mode);
    });
}

bool GameModeUnlockNotificationUI::TryAnnounce(GameMode mode) {
    if (!IsDue(mode))
        return false;
    Prefs::SetInt(GetSaveKey(mode), 1);
    Start(Announce(mode));
    return true;
}

// The challenge has a check of its own; of the draft, the tower and the raids only the first that is due is told of,
// and the others wait for a later visit to the menu.
void GameModeUnlockNotificationUI::OnStart() {
    TryAnnounce(GameMode::Challenge);
    for (const GameMode mode : {GameMode::Draft, GameMode::Tower, GameMode::Raid}) {
        if (TryAnnounce(mode))
            return;
    }
}

Routine GameModeUnlockNotificationUI::Announce(GameMode mode) {
    // A boss's fall brings a banner and a gift as well, and they go first.
    do {
        co_await While(IsScreenTaken);
        co_await Seconds(kDelay);
    } while (IsScreenTaken());
    m_Mode = mode;
    const ModeCardData& card = ModeCards::Get(mode);
    GameAudio::PlaySound("unlock");
    m_View.Set(
        {{"modeName", card.Title}, {"description", card.Description}, {"sprite", card.Sprite}, {"ramp", card.Ramp}});
    ShowDialog();
}
