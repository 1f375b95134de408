#include "server/frame/Context.h"

#include <fmt/format.h>

namespace server {
namespace {

struct CurrencyKind {
    int Initial = 0;
    int RechargeMax = 0;
    int RechargeSeconds = 0;
};

constexpr const char* kCurrenciesFile = "backend/currencies.json";

/// The currencies that exist, by code.
struct CurrencyKinds {
    explicit CurrencyKinds(const Content& content) {
        for (const auto& [code, kind] : content.File(kCurrenciesFile).items()) {
            const std::string where = fmt::format("{}: {}", kCurrenciesFile, code);
            const auto readIfGiven = [&](const char* field) {
                return kind.contains(field) ? Content::ReadCount(kind, field, where) : 0;
            };
            ByCode[code] = {Content::ReadCount(kind, "Initial", where), readIfGiven("RechargeMax"),
                            readIfGiven("RechargeSeconds")};
        }
    }

    std::map<std::string, CurrencyKind, std::less<>> ByCode;
};

struct Balance {
    int Amount = 0;
    std::int64_t RechargedAt = 0; ///< When the unit now recharging began.
};

const auto& GetKinds(const Context& context) {
    return context.GetContent().Get<CurrencyKinds>().ByCode;
}

Balance Recharge(Balance balance, const CurrencyKind& kind, std::int64_t now) {
    // A clock that was set back must not stall the recharge until it has caught up.
    if (kind.RechargeSeconds <= 0 || balance.Amount >= kind.RechargeMax || now < balance.RechargedAt) {
        return {balance.Amount, now};
    }
    const std::int64_t units = (now - balance.RechargedAt) / kind.RechargeSeconds;
    if (units >= kind.RechargeMax - balance.Amount) {
        return {kind.RechargeMax, now};
    }
    return {balance.Amount + static_cast<int>(units), balance.RechargedAt + units * kind.RechargeSeconds};
}

/// Recharge is worked out on reading, so no timer has to visit players who are away.
Balance Load(Context& context, const std::string& playerId, std::string_view code) {
    const auto kind = GetKinds(context).find(code);
    Require(kind != GetKinds(context).end(), BackendErrorCode::InvalidParams, "There is no such currency");
    const auto row = context.Sql().QueryRow(
        "SELECT balance, recharged FROM currencies WHERE player_id = ? AND code = ?", playerId, code);
    if (!row) {
        return {kind->second.Initial, context.UnixTime()};
    }
    return Recharge({(*row)[0].Int(), (*row)[1].Int64()}, kind->second, context.UnixTime());
}

/// Every currency's balance, in one read.
std::map<std::string, Balance, std::less<>> LoadAll(Context& context, const std::string& playerId) {
    std::map<std::string, Balance, std::less<>> balances;
    for (const auto& [code, kind] : GetKinds(context)) {
        balances[code] = {kind.Initial, context.UnixTime()};
    }
    for (const Row& row :
         context.Sql().Query("SELECT code, balance, recharged FROM currencies WHERE player_id = ?", playerId)) {
        const auto kind = GetKinds(context).find(row[0].Text());
        if (kind != GetKinds(context).end()) {
            balances[kind->first] = Recharge({row[1].Int(), row[2].Int64()}, kind->second, context.UnixTime());
        }
    }
    return balances;
}

void RequireAmount(int amount) {
    Require(amount >= 0, BackendErrorCode::InvalidParams, "An amount cannot be negative");
}

void Store(Context& context, const std::string& playerId, std::string_view code, Balance balance) {
    context.Sql().Write("INSERT INTO currencies VALUES (?, ?, ?, ?) ON CONFLICT (player_id, code) DO UPDATE "
                        "SET balance = excluded.balance, recharged = excluded.recharged",
                        playerId, code, balance.Amount, balance.RechargedAt);
}

// The currencies are read as the server starts, so that a fault in them stops it there.
const Topic WalletTopic("wallet", [](Registry& registry) { registry.GetContent().Get<CurrencyKinds>(); });

} // namespace

int Wallet::Get(std::string_view code) const {
    return Load(m_Context, m_PlayerId, code).Amount;
}

CurrencyMap Wallet::GetAll() const {
    CurrencyMap amounts;
    for (const auto& [code, balance] : LoadAll(m_Context, m_PlayerId)) {
        amounts[code] = balance.Amount;
    }
    return amounts;
}

RechargeMap Wallet::GetRechargeTimes() const {
    RechargeMap times;
    const auto balances = LoadAll(m_Context, m_PlayerId);
    for (const auto& [code, kind] : GetKinds(m_Context)) {
        if (kind.RechargeSeconds > 0) {
            const Balance& balance = balances.at(code);
            const auto wait = static_cast<int>(balance.RechargedAt + kind.RechargeSeconds - m_Context.UnixTime());
            times[code] = {kind.RechargeMax, balance.Amount < kind.RechargeMax ? wait : 0};
        }
    }
    return times;
}

void Wallet::Add(std::string_view code, int amount) {
    RequireAmount(amount);
    const Balance balance = Load(m_Context, m_PlayerId, code);
    Store(m_Context, m_PlayerId, code, {CheckedSum(balance.Amount, amount), balance.RechargedAt});
}

void Wallet::Subtract(std::string_view code, int amount) {
    RequireAmount(amount);
    const Balance balance = Load(m_Context, m_PlayerId, code);
    Store(m_Context, m_PlayerId, code, {std::max(0, balance.Amount - amount), balance.RechargedAt});
}

bool Wallet::TrySpend(std::string_view code, int amount) {
    RequireAmount(amount);
    const Balance balance = Load(m_Context, m_PlayerId, code);
    if (balance.Amount < amount) {
        return false;
    }
    Store(m_Context, m_PlayerId, code, {balance.Amount - amount, balance.RechargedAt});
    return true;
}

void Wallet::Set(std::string_view code, int balance) {
    RequireAmount(balance);
    Store(m_Context, m_PlayerId, code, {balance, Load(m_Context, m_PlayerId, code).RechargedAt});
}

} // namespace server
