#include "modes/unlocks/GameModeUnlockNotificationUI.h"

#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Text.h"
#include "foundation/audio/GameAudio.h"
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

} // namespace

void GameModeUnlockNotificationUI::OnCreate() {
    m_CancelButton.OnClicked.Subscribe(this, [this] { Hide(); });
    m_ConfirmButton.OnClicked.Subscribe(this, [this] {
        Hide();
        OnConfirmed.Raise(m_Mode);
    });
}

void GameModeUnlockNotificationUI::OnStart() {
    for (const GameMode mode : {GameMode::Challenge, GameMode::Draft, GameMode::Tower, GameMode::Raid}) {
        if (IsDue(mode)) {
            Prefs::SetInt(GetSaveKey(mode), 1);
            Start(Announce(mode));
            return;
        }
    }
}

Routine GameModeUnlockNotificationUI::Announce(GameMode mode) {
    co_await Seconds(kDelay);
    // A banner would read as this dialog's title.
    co_await While([] { return Find<NotificationUI>()->IsShown(); });
    m_Mode = mode;
    const ModeCardData& card = ModeCards::Get(mode);
    GameAudio::PlaySound("unlock");
    m_View.Set(
        {{"modeName", card.Title}, {"description", card.Description}, {"sprite", card.Sprite}, {"ramp", card.Ramp}});
    ShowDialog();
}
