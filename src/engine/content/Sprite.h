#pragma once

#include "engine/core/Vec2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A picture is named by one text, the same in C++, QML and content:
///
///     enemies/slime                        art/enemies/slime.svg
///     enemies/slime:rose=slime,gold=red    with colour ramps of art/ramps.json swapped
///     hero/base-head+hero/face-bold        layers, back to front, each with its own dyes
///     enemies/goblin@portrait              the square that the drawing marks as `data-portrait` (or `data-icon`)
///     glyph/burning-meteor:flame           an icon, inked and filled with a ramp ("bone" when none is given)
///     skills/fireball:flame                a drawn icon; the bare ramp is its colour and dyes nothing
///     hero/main-staff~1.5,20               a layer sized by 1.5 and turned 20 degrees clockwise about the middle of
///                                          what it draws (its `data-icon` square, or else its view)
namespace Sprite {

/// Why `name` can't be drawn; empty when it can. The empty name is no picture, and no problem.
std::string FindProblem(std::string_view name);

/// One SVG document for each layer. Throws `std::invalid_argument` for a name with a problem.
std::vector<std::string> ToSvgLayers(std::string_view name);

/// The square that `name@portrait` would show, in the drawing's own pixels; nothing when no layer marks one.
std::optional<Rect> FindPortrait(std::string_view name);

} // namespace Sprite
