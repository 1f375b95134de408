#pragma once

#include "drive/Driver.h"

/// What a tutorial wants tapped: the words of a story or of the owl, or the place under the finger.
std::optional<Vec2> FindGuidance(const Driver& driver);
