#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <string_view>

/// A letter from the server, kept in the player's user data. The reward that it announces has been paid already.
struct PrivateMail {
    std::string title;
    std::string content;
    /// The value of `CurrencyType::Soft` or `Hard`; anything else is no reward.
    int currencyType = -1;
    int rewardAmount = 0;

    static bool IsMailKey(std::string_view key) { return key.find("mail") != key.npos; }
};
DECLARE_JSON_RECORD(PrivateMail);
