#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

/// One Google sign-in attempt: it asks the sign-in service for a code for the server. Dropping it disowns the answer.
class PlayServicesAuth : public Tracked {
public:
    /// Reports the code, which is never logged, or nothing when the sign-in fails, is cancelled or gives no code.
    void StartGoogleAuthentication(Callback<const std::optional<std::string>&> onDone);

private:
    static std::optional<std::string> Check(const std::optional<std::string>& code);
};
