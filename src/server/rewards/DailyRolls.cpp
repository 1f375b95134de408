#include "server/rewards/DailyRolls.h"

namespace server {
namespace {

std::string GetKey(const std::string& mode) {
    return "loot_rolled_" + mode;
}

int GetDay(const Context& call) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(call.Now()).time_since_epoch().count());
}

} // namespace

bool HasRolledToday(Context& call, const std::string& mode) {
    return call.Caller().InternalData().GetInt(GetKey(mode), -1) == GetDay(call);
}

void MarkRolledToday(Context& call, const std::string& mode) {
    call.Caller().InternalData().SetInt(GetKey(mode), GetDay(call));
}

} // namespace server
