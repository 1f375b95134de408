/*
 * Checks received room values against a compact shape text and turns property maps into lists of
 * pairs and back. HasShape cuts one description per value off the shape, and Fits descends into
 * lists by calling HasShape again.
 */
#include "contract/rooms/RoomValue.h"

#include <algorithm>
#include <cmath>

// Must be given a non-empty shape. Takes a star together with what it repeats and a bracket up to
// its partner: from `i*(s?)b` successive calls take `i`, `*(s?)` and `b`. A shape that ends too
// early throws from `at`.
std::string_view TakeOneShape(std::string_view& shape) {
    size_t length = 0;
    int depth = 0;
    char symbol = 0;
    do {
        symbol = shape.at(length++);
        depth += (symbol == '(') - (symbol == ')');
    } while (depth > 0 || symbol == '*');
    const std::string_view taken = shape.substr(0, length);
    shape.remove_prefix(length);
    return taken;
}

namespace {

bool Fits(const RoomValue& value, std::string_view shape) {
    const auto fitsItem = [&](const RoomValue& item) { return Fits(item, shape.substr(1)); };
    switch (shape.front()) {
    case 'b':
        return value.Is<bool>();
    case 'i':
        return value.Is<int>();
    case 'f':
        return value.Is<float>() && std::isfinite(value.Float());
    case 's':
        return value.Is<std::string>();
    case 'x':
        return value.Is<RoomBytes>();
    case '*':
        // An empty list fits whatever the item shape is.
        return value.Is<RoomValues>() && std::ranges::all_of(value.List(), fitsItem);
    case '(':
        return value.Is<RoomValues>() && HasShape(value.List(), shape.substr(1, shape.size() - 2));
    default:
        return true;
    }
}

} // namespace

bool RoomValue::operator==(const RoomValue& other) const {
    return m_Value == other.m_Value;
}

bool HasShape(const RoomValues& values, std::string_view shape) {
    for (const RoomValue& value : values) {
        if (shape.empty() || !Fits(value, TakeOneShape(shape)))
            return false;
    }
    // Left-over shape means too few values.
    return shape.empty();
}

RoomValue PackProperties(const RoomProperties& properties) {
    RoomValues pairs;
    for (const auto& [key, value] : properties)
        pairs.emplace_back(RoomValues{key, value});
    return pairs;
}

// Throws unless the pairs have their shape; of duplicate keys the last wins.
RoomProperties UnpackProperties(const RoomValue& pairs) {
    RoomProperties properties;
    for (const RoomValue& pair : pairs.List())
        properties[pair[0].Text()] = pair[1];
    return properties;
}

std::optional<int> FindIntProperty(const RoomProperties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found != properties.end() && found->second.Is<int>() ? std::optional(found->second.Int()) : std::nullopt;
}
