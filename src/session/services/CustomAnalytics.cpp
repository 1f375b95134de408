/*
 * Turns game events into calls on the analytics service, each on one of three channels. The public
 * functions differ in channel, event name and values, and all end in `Send`, which drops the event
 * when no service is found. A purchase is the one event that goes to two channels, and the one
 * that leaves a mark in the preferences.
 */
#include "session/services/CustomAnalytics.h"

#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace CustomAnalytics {
namespace {

constexpr const char* kHasPurchasedKey = "Purchase";

void Send(AnalyticsChannel channel, std::string_view eventName, const TextMap& values) {
    if (const auto service = Find<IAnalyticsService>())
        service->Send(channel, eventName, values);
}

/// Up to four decimals, without trailing zeros.
std::string FormatPrice(double price) {
    // Four decimals give 4.99 as "4.9900", which is trimmed to "4.99". The point stops the
    // trimming, so 10 goes from "10.0000" to "10." and, without the point, to "10".
    std::string text = fmt::format("{:.4f}", price);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

void CreateCustomEvent(std::string_view eventName, const TextMap& parameters) {
    Send(AnalyticsChannel::Custom, eventName, parameters);
}

void Trigger(std::string_view eventName) {
    CreateCustomEvent(eventName);
}

void TriggerBotMatchStart() {
    CreateCustomEvent("bot_match_start");
}

void TriggerFirstBuildSelected(const std::string& buildName) {
    CreateCustomEvent("first_build_select", {{"build_name", buildName}});
}

void SendAttributionEvent(std::string_view eventName, const TextMap& values) {
    Send(AnalyticsChannel::Attribution, eventName, values);
}

void ReportAppActivation() {
    Send(AnalyticsChannel::AppEvents, "activate_app", {});
}

void DispatchToPurchaseAnalytics(const StoreProduct& product) {
    const std::string price = FormatPrice(product.LocalizedPrice);
    SendAttributionEvent("af_purchase", {{"af_currency", product.IsoCurrencyCode},
                                         {"af_revenue", price},
                                         {"af_quantity", "1"},
                                         {"af_content_type", EnumName(product.Type)},
                                         {"af_content_id", product.ProductId}});
    Send(AnalyticsChannel::AppEvents, "purchase",
         {{"amount", price}, {"currency", product.IsoCurrencyCode}, {"productId", product.ProductId}});
    // The flag outlives the session, so this extra event goes out with the first purchase and not
    // again while the preference is kept.
    if (!Prefs::Has(kHasPurchasedKey)) {
        SendAttributionEvent("unique_pu");
        Prefs::SetInt(kHasPurchasedKey, 1);
    }
}

} // namespace CustomAnalytics
