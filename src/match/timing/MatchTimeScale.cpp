/*
 * Holds the chosen speed and the factors in force in app-wide state, which the static getters read
 * without needing a component. Creation applies the kept choice, and the button steps through the
 * table from there.
 */
#include "match/timing/MatchTimeScale.h"

#include "engine/text/Text.h"
#include "match/referee/MatchState.h"

#include <array>

namespace {

struct Factors {
    float Time;
    float Speed;
};

// Indexed by the value of GameSpeed, so the rows must keep the order of that enum.
constexpr std::array<Factors, 3> kFactors{{{1, 1}, {0.7f, 1.2f}, {0.5f, 1.4f}}};

struct Pace {
    GameSpeed Chosen = GameSpeed::Fast;
    Factors Current = kFactors.front();
};

} // namespace

float MatchTimeScale::TimeScale() {
    return AppState<Pace>().Current.Time;
}

float MatchTimeScale::SpeedScale() {
    return AppState<Pace>().Current.Speed;
}

void MatchTimeScale::UpdateSpeedClick() {
    // From VeryFast, 2 + 1 wraps to 0, which is Normal.
    const size_t next = (static_cast<size_t>(AppState<Pace>().Chosen) + 1) % kFactors.size();
    SetSpeed(static_cast<GameSpeed>(next));
}

void MatchTimeScale::SetSpeed(GameSpeed speed) {
    AppState<Pace>() = {speed, kFactors[static_cast<size_t>(speed)]};
    m_View.Set("speed", Text::Number(SpeedScale()) + "X");
}

void MatchTimeScale::OnCreate() {
    if (MatchState::IsBotMultiplayer()) {
        // Only the factors go back to 1; Chosen stays, so the next match of another kind takes up
        // the player's speed again.
        AppState<Pace>().Current = kFactors.front();
        return;
    }
    SetSpeed(AppState<Pace>().Chosen);
    // An online duel walks at the chosen pace, but offers no button to change it.
    if (MatchState::IsMultiplayer())
        return;
    m_SpeedButton.OnClicked.Subscribe(this, &MatchTimeScale::UpdateSpeedClick);
    m_View.Show();
}
