/*
 * Asks the platform's sign-in service for a code and reduces each kind of failure to an empty
 * optional, so the caller has one case to handle.
 */
#include "session/login/PlayServicesAuth.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "session/services/PlatformServices.h"

void PlayServicesAuth::StartGoogleAuthentication(Callback<const std::optional<std::string>&> onDone) {
    Log::Info("[PlayServicesAuth] Start Google Authentication");
    const auto signIn = Find<ISignInService>();
    if (!signIn) {
        Log::Warning("[PlayServicesAuth] No sign-in service");
        // With no service the answer arrives before this method returns, so callers must be ready
        // for it by then.
        onDone(std::nullopt);
        return;
    }
    signIn->SignIn({this, [onDone](const std::optional<std::string>& code) { onDone(Check(code)); }});
}

std::optional<std::string> PlayServicesAuth::Check(const std::optional<std::string>& code) {
    Log::Info("[PlayServicesAuth] Google Authentication Success: {}", code ? "True" : "False");
    if (!code) {
        Log::Warning("[PlayServicesAuth] Error At Google Authentication!");
        return std::nullopt;
    }
    // An empty string is a present optional; turning it into nullopt means a reported code always
    // has text.
    if (code->empty()) {
        Log::Warning("[PlayServicesAuth] Empty Google auth code!");
        return std::nullopt;
    }
    Log::Info("[PlayServicesAuth] Google Login Success");
    return code;
}
