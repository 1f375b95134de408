#pragma once

#include "session/services/PlatformServices.h"

/// content/session/services.json: the game's links, and what the stand-ins need.
class ServiceSettings {
public:
    ServiceSettings();
    static const ServiceSettings& Get();

    // A link that is empty hides its button. The terms and the privacy policy then show their local pages.
    std::string CommunityUrl;
    std::string StorePageUrl;
    std::string TermsUrl;
    std::string PolicyUrl;

    /// Whether linking and logging in with Google are offered.
    bool EnableGoogleAuth = true;
    float StandInVideoSeconds = 0;
    /// What is sold for real money without being in the catalog.
    std::vector<StoreProduct> Products;
};

/// Opens an address in the player's browser.
void OpenLink(const std::string& url);
