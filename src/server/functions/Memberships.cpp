/*
 * Starts, renews and ends a player's membership, kept as a flag and an end day in their read-only
 * data. A purchase begins a term, and each login brings the flag into line with the end day. Days
 * are whole UTC days since 1970.
 */
#include "contract/MembershipTerm.h"
#include "server/frame/Context.h"
#include "server/rewards/ObtainableTable.h"

namespace server {
namespace {

int GetToday(const Context& call) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(call.Now()).time_since_epoch().count());
}

void BeginTerm(const Context& call, const Player& player) {
    player.ReadOnlyData().Set(GameStatics::KEY_MEMBERSHIP, "true");
    // A term counts from today, so buying again during one restarts it and does not add the days
    // left.
    player.ReadOnlyData().SetInt(MembershipTerm::kEndDayKey, GetToday(call) + MembershipTerm::kDays);
}

void OnPurchase(Context& call, const Purchase& purchase) {
    const auto& entries = call.GetContent().Get<ObtainableTable>().All();
    const auto bought = std::ranges::find(entries, purchase.ItemId, &ObtainableEntry::CatalogId);
    if (bought != entries.end() && bought->Kind == ObtainableKind::Membership)
        BeginTerm(call, call.Caller());
}

void OnLogin(Context& call, Player& player) {
    Records data = player.ReadOnlyData();
    const int endDay = data.GetInt(MembershipTerm::kEndDayKey);
    // The end day itself is already outside the term: with an end day of 20000, membership holds
    // through day 19999.
    if (endDay > GetToday(call)) {
        // A device whose clock runs ahead may have ended it too soon.
        data.Set(GameStatics::KEY_MEMBERSHIP, "true");
    } else if (endDay != 0) {
        // Removing the end day along with the flag keeps a later gift from being taken for an
        // ended term.
        data.Set(GameStatics::KEY_MEMBERSHIP, "false");
        data.Remove(MembershipTerm::kEndDayKey);
    } else if (player.IsMember()) {
        // It was a gift, not a purchase.
        BeginTerm(call, player);
    }
}

void Define(Registry& registry) {
    registry.OnPurchase(OnPurchase);
    registry.OnLogin(OnLogin);
}

const Topic MembershipsTopic("memberships", Define);

} // namespace
} // namespace server
