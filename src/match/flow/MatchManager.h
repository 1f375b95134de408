#pragma once

#include "contract/AdventureRegion.h"
#include "contract/GameMode.h"
#include "engine/scene/Component.h"

#include <optional>

struct Ore;

/// Which match of its mode is being fought.
struct MatchDescription {
    /// Heads the start and result screens.
    std::string Title;
    ::Difficulty Difficulty = ::Difficulty::Normal;
    /// The stage, the challenge's opponent or the raid.
    int LevelId = 0;
    /// The floor or the wave.
    int Score = 0;
    std::optional<AdventureRegion> Region;
    bool IsBoss = false;
    /// An ally fights alongside, and has to survive.
    bool IsTeam = false;
    /// One of the first stages, which are kept free of extras.
    bool IsTutorial = false;
};

/// What it costs to fight again.
struct EntryFee {
    enum class Kind { Energy, Tickets };

    Kind PaidIn = Kind::Energy;
    int Amount = 0;
};

/// The base of each mode's manager: sets the match up, tells the shared parts about it, and leads out of it.
class MatchManager : public Component {
public:
    /// An empty description in a scene without a manager. Safe from `OnCreate` on.
    static MatchDescription DescribeCurrent();

    virtual MatchDescription Describe() const { return {}; }
    /// One entry for each ore tile to lay.
    virtual std::vector<const Ore*> DrawOres() const { return {}; }
    /// The kinds of ore that `DrawOres` may give.
    virtual std::vector<const Ore*> OreKinds() const { return {}; }

    /// Fades out, and leaves.
    virtual void Exit();
    /// False where the result screen must lead on to the next stage.
    virtual bool CanReturnToMenu() const { return true; }

    /// Nothing in a match that can't be restarted.
    virtual std::optional<EntryFee> GetRestartFee() const { return std::nullopt; }
    /// Nothing unless there is a next stage, and it is open.
    virtual std::optional<EntryFee> GetNextStageFee() const { return std::nullopt; }
    /// Each pays its fee and loads the scene again, or tells the player what is lacking.
    void Restart();
    void PlayNextStage();

protected:
    /// Builds the board, spawns the sides and starts the referee.
    virtual void SetUpMatch() = 0;
    virtual void SelectNextStage() {}
    /// Loads this match's scene again for a restart, through the loading scene unless a mode says otherwise.
    virtual void Reload();
    /// Runs once the exit has faded out.
    virtual void Leave();
    /// Fades out with the given id, and leaves.
    void ExitWith(int transitionId);

    void OnCreate() override;

private:
    void OnStart() override { SetUpMatch(); }
    bool TryPay(std::optional<EntryFee> fee);
    Routine CoverAndLeave(int transitionId);

    bool m_IsLeaving = false;
};
