/*
 * Answers a sign-in with the text typed into a dialog, and writes analytics events to the log.
 */
#include "session/standins/StandInServices.h"

#include "contract/TextParsing.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

#include <fmt/ranges.h>

void StandInSignIn::SignIn(Callback<const std::optional<std::string>&> onDone) {
    // Clears the name left from an earlier sign-in. A blank name counts as a cancel, even when
    // accepted.
    m_Account.SetText({});
    Ask({this, [this, onDone](bool isAccepted) {
             const std::string account(TextParsing::Trim(m_Account.Text()));
             onDone(isAccepted && !account.empty() ? std::optional(account) : std::nullopt);
         }});
}

void StandInAnalytics::Send(AnalyticsChannel channel, std::string_view eventName, const TextMap& values) {
    Log::Info("[Analytics] {} {} {}", EnumName(channel), eventName, values);
}
