/*
 * Gives a letter to a player its JSON form.
 */
#include "contract/social/PrivateMail.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(PrivateMail, title, content, currencyType, rewardAmount);
