#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class RoomValue;
using RoomValues = std::vector<RoomValue>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;
/// A byte array travels as itself, not as a list of integers.
using RoomBytes = std::vector<std::uint8_t>;

/// A value as it travels through a room. Maps travel as lists of pairs, and so keep their order.
/// Reading it as another type throws: check what a stranger has sent with `HasShape` first.
class RoomValue {
public:
    using Variant = std::variant<bool, int, float, std::string, RoomValues, RoomBytes>;

    RoomValue() : m_Value(0) {}
    RoomValue(bool value) : m_Value(value) {}
    RoomValue(int value) : m_Value(value) {}
    RoomValue(float value) : m_Value(value) {}
    RoomValue(std::string value) : m_Value(std::move(value)) {}
    RoomValue(const char* value) : m_Value(std::string(value)) {}
    RoomValue(RoomBytes value) : m_Value(std::move(value)) {}

    template <typename Enumeration>
        requires std::is_enum_v<Enumeration>
    RoomValue(Enumeration value) : m_Value(static_cast<int>(value)) {}

    template <typename Item>
        requires(!std::is_same_v<Item, std::uint8_t>)
    RoomValue(const std::vector<Item>& items) : m_Value(RoomValues(items.begin(), items.end())) {}

    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(m_Value);
    }

    bool Bool() const { return std::get<bool>(m_Value); }
    int Int() const { return std::get<int>(m_Value); }
    float Float() const { return std::get<float>(m_Value); }
    const std::string& Text() const { return std::get<std::string>(m_Value); }
    const RoomValues& List() const { return std::get<RoomValues>(m_Value); }
    const RoomBytes& Bytes() const { return std::get<RoomBytes>(m_Value); }
    const RoomValue& operator[](size_t index) const { return List().at(index); }
    const Variant& Any() const { return m_Value; }

    template <typename Item>
    std::vector<Item> ListOf() const {
        std::vector<Item> items;
        for (const RoomValue& item : List())
            items.push_back(std::get<Item>(item.m_Value));
        return items;
    }

    bool operator==(const RoomValue& other) const;

private:
    Variant m_Value;
};

/// Whether `values` are, one for one, what `shape` lists: `b` a boolean, `i` an integer, `f` a finite float, `s` a
/// text, `x` a byte array, `?` anything, `*x` a list of any number of `x`, and `(xy)` a list of exactly an `x` and a
/// `y`.
bool HasShape(const RoomValues& values, std::string_view shape);
/// Takes the description of one value off the front of `shape`.
std::string_view TakeOneShape(std::string_view& shape);

/// Properties travel in the shape `*(s?)`.
RoomValue PackProperties(const RoomProperties& properties);
RoomProperties UnpackProperties(const RoomValue& pairs);
/// Nothing when the property is absent or is not an integer.
std::optional<int> FindIntProperty(const RoomProperties& properties, std::string_view key);
