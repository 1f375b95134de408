/*
 * Keeps the player's balances by currency type, loads them at authentication and announces changes
 * through OnCurrencyUpdated. Increase and Decrease change the local balance at once and, when told
 * to save, pass the same amount to the backend without waiting for an answer. PvP tokens are held
 * elsewhere, so the check and the decrease for a single amount hand them to PvpTokens.
 */
#include "rewards/currency/PlayerCurrency.h"

#include "multiplayer/tokens/PvpTokens.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void PlayerCurrency::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PlayerCurrency::OnAuthenticated);
}

void PlayerCurrency::OnAuthenticated() {
    // Only types that already have an entry in the map are loaded and announced.
    for (auto& [type, amount] : m_Currencies) {
        amount = Find<BackendAuthentication>()->Info().GetBalance(GetCurrencyCode(type));
        // Notes the balance as it was at login; Increase and Decrease leave this copy alone.
        m_AmountsInServer[type] = amount;
        OnCurrencyUpdated.Raise(amount, type);
    }
}

int PlayerCurrency::GetAmount(CurrencyType type) const {
    return m_Currencies.at(type);
}

int PlayerCurrency::GetAmountInServer(CurrencyType type) const {
    return m_AmountsInServer.at(type);
}

bool PlayerCurrency::HasEnoughCurrency(int amount, CurrencyType type) const {
    if (type == CurrencyType::PvPToken)
        return Find<PvpTokens>()->CurrentTokens >= amount;
    return HasEnoughCurrency({{type, amount}});
}

bool PlayerCurrency::HasEnoughCurrency(const std::vector<CurrencyPrice>& prices) const {
    // An empty list of prices passes, and a type without an entry counts as not enough instead of
    // making at() throw.
    return std::ranges::all_of(prices, [this](const CurrencyPrice& price) {
        return m_Currencies.contains(price.Type) && m_Currencies.at(price.Type) >= price.Amount;
    });
}

void PlayerCurrency::Increase(int amount, CurrencyType type, bool save) {
    // The balance changes before the event is raised, so a listener that calls GetAmount, as the
    // counters do, reads the new value.
    const int balance = m_Currencies.at(type) += amount;
    if (save)
        Find<BackendAPI>()->CloudAddCurrency(GetCurrencyCode(type), amount);
    OnCurrencyUpdated.Raise(balance, type);
}

bool PlayerCurrency::Decrease(int amount, CurrencyType type, bool save) {
    if (type == CurrencyType::PvPToken) {
        Find<PvpTokens>()->SubtractTokensLocal(amount);
        return true;
    }
    // A refusal leaves the balance alone, sends nothing and raises no event.
    if (!HasEnoughCurrency(amount, type))
        return false;
    const int balance = m_Currencies.at(type) -= amount;
    if (save)
        Find<BackendAPI>()->CloudSubtractCurrency(GetCurrencyCode(type), amount);
    OnCurrencyUpdated.Raise(balance, type);
    return true;
}

bool PlayerCurrency::Decrease(const std::vector<CurrencyPrice>& prices) {
    for (const CurrencyPrice& price : prices)
        Decrease(price.Amount, price.Type, true);
    return true;
}

std::string PlayerCurrency::GetNoCurrencyText(CurrencyType type) {
    const std::string name = GetCurrencyNamePlural(type);
    // Only gold and gems have a name here: Hard gives "Not enough gems", and a type without one
    // gives the general text.
    return name.empty() ? "Purchase failed" : "Not enough " + name;
}

std::string PlayerCurrency::GetCurrencyNamePlural(CurrencyType type) {
    return type == CurrencyType::Soft ? "gold" : type == CurrencyType::Hard ? "gems" : "";
}

Held PlayerCurrency::Keep() {
    // The whole map is kept as one value, so the callback announces the balance of each type in
    // it.
    return KeepValue(this, &PlayerCurrency::m_Currencies, [](PlayerCurrency& self) {
        for (const auto& [type, amount] : self.m_Currencies)
            self.OnCurrencyUpdated.Raise(amount, type);
    });
}
