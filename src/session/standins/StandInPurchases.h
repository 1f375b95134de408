#pragma once

#include "session/services/PlatformServices.h"
#include "session/standins/StandIn.h"

/// Stands in for an app store: it charges nothing, and has the server credit the product if the server allows that.
class StandInPurchases : public StandIn, public IPurchaseService {
public:
    StandInPurchases() : StandIn("session/standins/StandInPurchases.qml") {}

    bool IsReady() const override;
    std::string GetLocalizedPriceString(std::string_view productId) const override;
    void Purchase(const std::string& productId, Callback<const StoreProduct&> onCompleted,
                  Callback<> onFailed) override;

private:
    void Redeem(const StoreProduct& product, Callback<const StoreProduct&> onCompleted, Callback<> onFailed);
};
