#pragma once

#include "engine/scene/Component.h"
#include "session/services/PlatformServices.h"
#include "session/standins/StandInDialog.h"

/// Stands in for an app store: it charges nothing, and has the server credit the product if the server allows that.
class StandInPurchases : public Component, public IPurchaseService {
public:
    bool IsReady() const override;
    std::string GetLocalizedPriceString(std::string_view productId) const override;
    void Purchase(const std::string& productId, Callback<const StoreProduct&> onCompleted, Callback<> onFailed) override;

private:
    void Redeem(const StoreProduct& product, Callback<const StoreProduct&> onCompleted, Callback<> onFailed);

    StandInDialog m_Dialog{"session/standins/StandInPurchases.qml"};
};
