#pragma once

#include "session/services/PlatformServices.h"
#include "session/standins/StandIn.h"

/// Stands in for Google sign-in: the name that the player types is the account.
class StandInSignIn : public StandIn, public ISignInService {
public:
    StandInSignIn() : StandIn("session/standins/StandInSignIn.qml") {}

    void SignIn(Callback<const std::optional<std::string>&> onDone) override;

private:
    ui::TextField m_Account{m_Dialog, "standInAccount"};
};

/// Stands in for an app store's review form.
class StandInReview : public StandIn, public IReviewService {
public:
    StandInReview() : StandIn("session/standins/StandInReview.qml") {}

    void RequestReview() override { Ask({}); }
};

/// Stands in for a push service, with a token that reaches nothing.
class StandInPush : public Component, public IPushService {
public:
    void RequestToken(Callback<const std::string&> onToken) override { onToken("stand-in"); }
};

/// Stands in for the analytics services: events go to the local log and no further.
class StandInAnalytics : public Component, public IAnalyticsService {
public:
    void Send(AnalyticsChannel channel, std::string_view eventName, const TextMap& values) override;
};
