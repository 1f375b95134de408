/*
 * Reads a set of login records into whole numbers, taking all of them from one place: the
 * read-only data if it holds even one of the keys, otherwise the user data.
 */
#include "rewards/currency/StoredCounts.h"

#include "contract/BackendRecords.h"
#include "contract/TextParsing.h"

#include <algorithm>

StoredCounts::StoredCounts(const CombinedInfo& info, const std::vector<std::string>& keys)
    : NeedsMigration(std::ranges::none_of(keys, [&](const auto& key) { return info.UserReadOnlyData.contains(key); })) {
    for (const std::string& key : keys) {
        const std::optional<std::string> record = NeedsMigration ? info.FindUserData(key) : info.FindReadOnlyData(key);
        ByKey[key] = TextParsing::ParseInt(record.value_or("")).value_or(0);
    }
}
