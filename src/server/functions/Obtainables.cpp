/*
 * Puts the priced entries of the obtainable table on sale and credits them once they are bought.
 * Define turns each such entry into a catalog item and registers CreditPurchase, which
 * Purchases.cpp runs as one of its purchase hooks. The hook finds the entry again by the CatalogId
 * that served as the item's id. Ticket counts are changed by a separate server function.
 */
#include "contract/rewards/OfferData.h"
#include "contract/rewards/RewardNames.h"
#include "server/rewards/ContentNames.h"
#include "server/rewards/ObtainableTable.h"
#include "server/rewards/Stocks.h"

namespace server {
namespace {

CatalogItem Describe(const ObtainableEntry& product) {
    const Json& fields = product.Fields;
    const CurrencyType currency = ReadCurrency(fields.at("CurrencyType"));
    // Both offer fields are optional: without them the window is -1 and the offer can be bought
    // repeatedly.
    const ItemCustomDataHolder offer{fields.value("DisplayWindow", -1), fields.value("IsSinglePurchase", false)};
    return {.ItemId = product.CatalogId,
            .ItemClass = RewardNames::CatalogClass,
            .DisplayName = fields.at("Key"),
            .VirtualCurrencyPrices = {{currency == CurrencyType::Real ? kRealMoneyCode : GetCurrencyCode(currency),
                                       fields.at("Price").get<int>()}},
            .CustomData = Json(OfferData{{offer}}).dump()};
}

void CreditPurchase(Context& call, const Purchase& purchase) {
    const auto& entries = call.GetContent().Get<ObtainableTable>().All();
    const auto bought = std::ranges::find(entries, purchase.ItemId, &ObtainableEntry::CatalogId);
    // The hook runs for every completed purchase, so an id that the table does not hold is passed
    // over.
    if (bought != entries.end())
        CreditReward(call, *bought, purchase.IsRealMoney ? RewardRoad::MoneyPurchase : RewardRoad::CurrencyPurchase);
}

Json UpdateTickets(Context& call) {
    const int amount = call.Args().Int("amount", 0, kMaxInt);
    // The amount starts at 0, so only "add" decides the sign: 5 without "add" becomes -5.
    AddToCount(call.Caller(), GameStatics::KEY_TICKETS, call.Args().Bool("add") ? amount : -amount,
               call.Args().Bool("initial"));
    return Success();
}

void Define(Registry& registry) {
    for (const ObtainableEntry& entry : registry.GetContent().Get<ObtainableTable>().All()) {
        if (entry.Fields.contains("Price"))
            registry.CatalogItem(Describe(entry));
    }
    registry.OnPurchase(CreditPurchase);
    registry.ServerFunction(BackendFunctions::UpdateTickets, UpdateTickets);
}

const Topic ObtainablesTopic("obtainables", Define);

} // namespace
} // namespace server
