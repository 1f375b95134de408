#pragma once

#include "engine/core/Routine.h"

/// How long a finish waits for the backend's answers.
enum class SavingWait {
    /// As long as it takes, behind "Saving...": the player asked to leave.
    UntilAnswered,
    /// A few seconds at most: the system is closing the game, and would kill it in the middle of a longer wait. What
    /// is unsent by then stays in the account's outbox for its next login.
    AFewSecondsAtMost,
};

/// Sends the batched records, shows "Saving..." while calls are out, and waits for their answers as `wait` says; a wait
/// of a few seconds sends every waiting call without the pacing.
Routine FinishSaving(SavingWait wait);
