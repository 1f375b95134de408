#pragma once

#include "session/services/PlatformServices.h"

/// Reports what players do. Nothing waits for it, and without an analytics service nothing happens.
namespace CustomAnalytics {

void CreateCustomEvent(std::string_view eventName, const TextMap& parameters = {});
void Trigger(std::string_view eventName);
void TriggerBotMatchStart();
void TriggerFirstBuildSelected(const std::string& buildName);

void SendAttributionEvent(std::string_view eventName, const TextMap& values = {});
void ReportAppActivation();
/// Follows every real-money purchase, once it has been granted.
void DispatchToPurchaseAnalytics(const StoreProduct& product);

} // namespace CustomAnalytics
