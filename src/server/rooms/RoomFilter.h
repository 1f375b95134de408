#pragma once

#include "contract/rooms/RoomValue.h"

namespace server {

/// Conditions on a room's integer properties: `KEY = n` or `KEY BETWEEN a AND b`, joined by `AND`.
/// It looks like SQL, but is only ever read here.
class RoomFilter {
public:
    /// Nothing for any other text. An empty text lets every room pass.
    static std::optional<RoomFilter> Parse(const std::string& text);

    bool Matches(const RoomProperties& properties) const;

private:
    struct Range {
        std::string Key;
        int Lowest = 0;
        int Highest = 0;
    };

    std::vector<Range> m_Ranges;
};

} // namespace server
