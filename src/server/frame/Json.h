#pragma once

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

/// The answer of a function whose caller reads "success". A refusal of this kind is an answer, so nothing rolls back.
inline Json Success(bool success = true) {
    return {{"success", success}};
}

} // namespace server
