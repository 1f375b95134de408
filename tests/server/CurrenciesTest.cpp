/*
 * Checks adding, spending and recharging of player currencies through the server's functions. The
 * helpers send one request each, and the balance is read back from the player's holdings, so an
 * expectation sees what the server kept. Time moves only when a test advances m_Now.
 */
#include "support/ServerFixture.h"

using namespace std::chrono_literals;

namespace {

class CurrenciesTest : public ServerFixture {
protected:
    void Add(const char* code, const char* amount) { Call("addCurrency2", {{"key", code}, {"value", amount}}); }
    void Subtract(const char* code, const char* amount) {
        Call("subtractCurrency", {{"key", code}, {"value", amount}});
    }
    int Balance(const char* code) { return Holdings()["Currencies"][code]; }
};

TEST_F(CurrenciesTest, SpendingStopsAtZero) {
    Add("SC", "70");
    Add("SC", "0");
    Subtract("SC", "20");
    EXPECT_EQ(Balance("SC"), 50);
    // Spending 51 from 50 leaves 0: the shortfall is dropped and the balance does not become -1.
    Subtract("SC", "51");
    EXPECT_EQ(Balance("SC"), 0);
}

TEST_F(CurrenciesTest, BadAmountsAreRefusedAndChangeNothing) {
    Add("HC", "10");
    for (const Json& amount : {Json("-1"), Json("2147483648"), Json("1e3"), Json(""), Json(5), Json()}) {
        for (const char* function : {"addCurrency2", "subtractCurrency"}) {
            EXPECT_EQ(ErrorOf(function, {{"key", "HC"}, {"value", amount}}), BackendErrorCode::InvalidParams) << amount;
        }
    }
    // The amount itself fits a 32-bit integer, but 10 + 2147483640 passes 2147483647, so the sum
    // is what is refused.
    EXPECT_EQ(ErrorOf("addCurrency2", {{"key", "HC"}, {"value", "2147483640"}}), BackendErrorCode::LimitExceeded);
    EXPECT_EQ(ErrorOf("addCurrency2", {{"key", "??"}, {"value", "1"}}), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Balance("HC"), 10);
}

TEST_F(CurrenciesTest, EnergyRechargesUpToItsMaximum) {
    m_Now += 24h;
    Subtract("EN", "10");
    const RechargeTime recharge = Call("getUserInventory").get<InventoryResult>().VirtualCurrencyRechargeTimes.at("EN");
    const std::chrono::seconds period(recharge.SecondsToRecharge);
    EXPECT_EQ(Balance("EN"), recharge.RechargeMax - 10) << "time spent full is not banked";

    // One and a half periods give one unit. The spent unit takes it away again, and the remaining
    // half period completes the next, ending at maximum - 9.
    m_Now += period * 3 / 2;
    Subtract("EN", "1");
    m_Now += period / 2;
    EXPECT_EQ(Balance("EN"), recharge.RechargeMax - 9) << "spending keeps the part of a unit already waited for";

    m_Now += 1000h;
    Add("EN", "5");
    m_Now += 1000h;
    // An added amount may exceed the maximum, and waiting neither raises nor trims it.
    EXPECT_EQ(Balance("EN"), recharge.RechargeMax + 5);
}

} // namespace
