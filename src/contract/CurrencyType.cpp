/*
 * Translates currencies to backend codes and back. The way back searches with the forward
 * function, so both keep to one mapping.
 */
#include "contract/CurrencyType.h"

#include "contract/GameStatics.h"

const char* GetCurrencyCode(CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft:
        return GameStatics::KEY_SOFT_CURRENCY;
    case CurrencyType::Hard:
        return GameStatics::KEY_HARD_CURRENCY;
    case CurrencyType::PvPToken:
        return GameStatics::KEY_PVP_TOKEN;
    case CurrencyType::Real:
        break;
    }
    return "";
}

CurrencyType GetCurrencyType(std::string_view code) {
    // Real is left out of the search; a code without a type, such as "EN", runs past the loop and
    // becomes Real.
    for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::PvPToken}) {
        if (code == GetCurrencyCode(type)) {
            return type;
        }
    }
    return CurrencyType::Real;
}
