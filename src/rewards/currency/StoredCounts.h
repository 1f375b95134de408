#pragma once

#include <map>
#include <string>
#include <vector>

struct CombinedInfo;

/// Counts that the backend keeps as one record each, as they stood at login.
struct StoredCounts {
    std::map<std::string, int> ByKey;
    /// They were found only where older accounts kept them, and have yet to be moved.
    bool NeedsMigration = false;

    /// A record that is absent or holds no number counts as 0.
    StoredCounts(const CombinedInfo& info, const std::vector<std::string>& keys);
};
