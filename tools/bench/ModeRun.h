#pragma once

#include "contract/GameMode.h"
#include "drive/AutoFight.h"

#include <array>

/// One run of a side mode in a game that is logged in, from its launch to its result. The AI fights, and the dice
/// make the choices between floors, waves and rounds, but for a draft hero's first attack.
class ModeRun : public Tracked {
public:
    static constexpr std::array kModes{GameMode::Challenge, GameMode::Tower, GameMode::Raid, GameMode::Draft,
                                       GameMode::GodFight};

    /// Which fight of which mode.
    struct Entry {
        GameMode Mode;
        int Index = 0;
        ::Difficulty Difficulty = ::Difficulty::Normal;
    };

    bool IsWon = false;
    bool IsStalled = false;
    /// A fight went on for so long that it was given up.
    bool IsUndecided = false;
    /// The floor, room or wave on which it ended.
    int Reached = 0;

    static std::vector<Entry> GetEntries(GameMode mode);

    /// Steps the running engine. A climb is given up on `lastFloor`.
    explicit ModeRun(const Entry& entry, int lastFloor = 100);

private:
    void Follow(MatchState& match);
    void GiveUpIfEndless(int lastFloor);

    Ref<MatchState> m_Match;
    std::optional<AutoFight> m_Fight;
    int m_FightBeganInRound = 0;
    double m_LastProgress = 0;
    bool m_HasEnded = false;
};
