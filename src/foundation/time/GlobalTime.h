#pragma once

#include "engine/core/Time.h"

#include <string_view>

/// The current time as a time answer tells it.
namespace GlobalTime {

/// The moment of the "currentDateTime" member of a time answer ("2024-03-01T10:15Z", with or without seconds); the
/// device's UTC now when the answer has none.
UtcTime ParseAPIDate(std::string_view input);

} // namespace GlobalTime
