#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enum_detail {

inline constexpr int kLowest = -16;
inline constexpr int kCount = 144;

using Members = std::vector<std::pair<int, std::string_view>>;

Members ParseMembers(std::string_view signature);

// The compiler spells out named values in a function's signature, and casts the others.
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <typename E, int... Offsets>
const char* SignatureOf(std::integer_sequence<int, Offsets...>) {
    return Signature<static_cast<E>(Offsets + kLowest)...>();
}

template <typename E>
const Members& MembersOf() {
    static const Members members = ParseMembers(SignatureOf<E>(std::make_integer_sequence<int, kCount>{}));
    return members;
}

} // namespace enum_detail

/// The name of a member of an `enum class` with values from -16 to 127; the number for any other value.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [number, name] : enum_detail::MembersOf<E>()) {
        if (number == static_cast<int>(value))
            return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

template <typename E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [number, name] : enum_detail::MembersOf<E>()) {
        if (name == text)
            return static_cast<E>(number);
    }
    return std::nullopt;
}

/// Every member, in rising order of value.
template <typename E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : enum_detail::MembersOf<E>())
        values.push_back(static_cast<E>(member.first));
    return values;
}

/// The member with that value; nothing when there is none.
template <typename E>
std::optional<E> ToEnum(int value) {
    for (const auto& member : enum_detail::MembersOf<E>()) {
        if (member.first == value)
            return static_cast<E>(value);
    }
    return std::nullopt;
}
