#pragma once

#include "contract/BackendRecords.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>

// What the game needs of a phone and of outside parties. Each is implemented by a component, reached by `Find`;
// this build has the stand-ins of standins/.

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Why a video could not be fetched.
struct AdLoadError {
    std::string Error;
    std::string Message;
};

/// Rewarded videos. Screens use it through `SimpleVideoAdBehaviour`.
class IAdService {
public:
    virtual ~IAdService() = default;
    /// Answers nothing once the video is fetched.
    virtual void Load(std::string_view placement, Callback<const std::optional<AdLoadError>&> onLoaded) = 0;
    virtual void Show(std::string_view placement, Callback<ShowResult> onEnded) = 0;
};

enum class ProductType { Consumable, NonConsumable, Subscription };

/// Something sold for real money.
struct StoreProduct {
    std::string ProductId;
    std::string Title;
    ProductType Type = ProductType::Consumable;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
};

/// The app store.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual bool IsReady() const = 0;
    /// Empty for a product that the store does not know.
    virtual std::string GetLocalizedPriceString(std::string_view productId) const = 0;
    /// By the time `onCompleted` runs, the server has run its purchase hooks. `onFailed` also reports a cancel.
    virtual void Purchase(const std::string& productId, Callback<const StoreProduct&> onCompleted,
                          Callback<> onFailed) = 0;
};

/// Google sign-in.
class ISignInService {
public:
    virtual ~ISignInService() = default;
    /// Reports a code for the server, which must never be logged, or nothing when the sign-in fails or is cancelled.
    virtual void SignIn(Callback<const std::optional<std::string>&> onDone) = 0;
};

/// Push messages.
class IPushService {
public:
    virtual ~IPushService() = default;
    virtual void RequestToken(Callback<const std::string&> onToken) = 0;
};

/// The app store's own review dialog.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    /// Ignored while a review is running.
    virtual void RequestReview() = 0;
};

enum class AnalyticsChannel { Custom, Attribution, AppEvents };

/// The three outside services that are told what players do. The game uses it through `CustomAnalytics`.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Send(AnalyticsChannel channel, std::string_view eventName, const TextMap& values) = 0;
};
