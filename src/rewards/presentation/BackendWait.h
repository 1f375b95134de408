#pragma once

#include "engine/core/Routine.h"

/// Waits, behind the processing panel, until the server has every earlier change: what was just won can then be opened.
Routine AwaitPendingRequests();
