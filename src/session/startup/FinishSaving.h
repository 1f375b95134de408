#pragma once

#include "engine/core/Routine.h"

/// Sends the batched records and every waiting call without the pacing, shows "Saving..." while they are out, and waits
/// a few seconds at most for their answers. What is unsent by then stays in the account's outbox for its next login.
Routine FinishSaving();
