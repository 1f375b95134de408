#pragma once

#include "contract/CurrencyPrice.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

#include <map>
#include <string>

/// The player's gold and gems, and the way to spend PvP tokens.
class PlayerCurrency : public Component, public IHoldings {
public:
    Held Keep() override;
    /// With the new balance.
    Event<int, CurrencyType> OnCurrencyUpdated;

    int GetAmount(CurrencyType type) const;
    bool HasEnoughCurrency(int amount, CurrencyType type) const;
    /// The balance as loaded at login, kept from then on.
    int GetAmountInServer(CurrencyType type) const;
    /// The balance moved since login.
    bool IsDesyncedOnServer(CurrencyType type) const { return GetAmount(type) != GetAmountInServer(type); }
    /// Each row alone against its balance; a PvP-token row, which has no balance here, is never covered.
    bool HasEnoughCurrency(const std::vector<CurrencyPrice>& prices) const;

    void Increase(int amount, CurrencyType type, bool save);
    /// False, with nothing taken, when the gold or gems fall short. PvP tokens are taken unchecked and never saved.
    bool Decrease(int amount, CurrencyType type, bool save);
    /// Takes and saves each row that its balance covers, and answers true: check the price first.
    bool Decrease(const std::vector<CurrencyPrice>& prices);

    static std::string GetNoCurrencyText(CurrencyType type);
    static std::string GetCurrencyNamePlural(CurrencyType type);

private:
    void OnCreate() override;
    void OnAuthenticated();

    std::map<CurrencyType, int> m_Currencies{{CurrencyType::Soft, 0}, {CurrencyType::Hard, 0}};
    std::map<CurrencyType, int> m_AmountsInServer = m_Currencies;
};
