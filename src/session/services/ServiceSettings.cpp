/*
 * Reads the links, the sign-in switch and the products from one content file, and opens links.
 * Other code reaches the settings through `Get`.
 */
#include "session/services/ServiceSettings.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/ui/Display.h"

ServiceSettings::ServiceSettings() {
    const ContentNode file = Content::Load("session/services.json");
    file.Read("CommunityUrl", CommunityUrl);
    file.Read("StorePageUrl", StorePageUrl);
    file.Read("TermsUrl", TermsUrl);
    file.Read("PolicyUrl", PolicyUrl);
    file.Read("EnableGoogleAuth", EnableGoogleAuth);
    StandInVideoSeconds = file.Get<float>("StandInVideoSeconds");
    // `StandInAds` divides by this length, so zero must not get through.
    if (StandInVideoSeconds <= 0)
        file["StandInVideoSeconds"].Fail("must be above 0");
    for (const ContentNode& product : file.Items("Products")) {
        Products.push_back({product.Get<std::string>("ProductId"), product.Get<std::string>("Title"),
                            product.Get<ProductType>("Type"), product.Get<double>("Price"), "USD"});
    }
    // Has to stay last: a field counts as read only after the lines above have asked for it.
    file.RejectUnreadFields();
}

const ServiceSettings& ServiceSettings::Get() {
    return Content::Catalog<ServiceSettings>();
}

void OpenLink(const std::string& url) {
    if (ui::Display* display = Engine::Current().Display())
        display->OpenUrl(url);
}
