/*
 * Maps currency types to their sprites and shortens large amounts for display.
 */
#include "rewards/currency/CurrencyUIHelper.h"

namespace CurrencyUIHelper {
namespace {

constexpr int kFirstShortened = 100000;

} // namespace

std::string GetCurrencyIcon(CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft:
        return "currency/gold";
    case CurrencyType::Hard:
        return "currency/gems";
    case CurrencyType::PvPToken:
        return "rewards/pvp-token";
    case CurrencyType::Real:
        break;
    }
    return {};
}

std::string FormatAmount(int amount) {
    // The division cuts off and does not round: 99999 stays in full, 100000 becomes "100K" and
    // 123999 becomes "123K".
    return amount < kFirstShortened ? std::to_string(amount) : std::to_string(amount / 1000) + "K";
}

} // namespace CurrencyUIHelper
