#pragma once

#include "engine/core/Vec2.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

class Value;
struct Field;

/// Named values; a JavaScript object in QML: `ui::Props{{"name", name}, {"level", 3}}`.
class Props {
public:
    Props();
    Props(std::initializer_list<Field> fields);
    // Defined where `Field` is complete.
    Props(const Props& other);
    Props(Props&& other) noexcept;
    Props& operator=(Props other) noexcept;
    ~Props();

    Props& Set(std::string_view name, Value value);
    /// Null when there is no such field.
    const Value& operator[](std::string_view name) const;
    const std::vector<Field>& Fields() const { return m_Fields; }
    bool operator==(const Props& other) const;

private:
    std::vector<Field> m_Fields;
};

/// What passes between the game and its views. Colours travel as "#rrggbb", pictures as sprite names.
class Value {
public:
    using Array = std::vector<Value>;
    using Data = std::variant<std::monostate, bool, int, double, std::string, Vec2, Array, Props>;

    Value() = default;
    Value(std::same_as<bool> auto flag) : m_Data(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Value(Integer number) : m_Data(static_cast<int>(number)) {}
    Value(double number) : m_Data(number) {}
    Value(const char* text) : m_Data(std::string(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(Vec2 point) : m_Data(point) {}
    Value(Props props) : m_Data(std::move(props)) {}
    template <typename Element>
    Value(const std::vector<Element>& elements) : m_Data(Array(elements.begin(), elements.end())) {}

    /// Each gives its type's zero for a value of another kind.
    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    Vec2 Point() const;

    const Data& Raw() const { return m_Data; }
    bool operator==(const Value& other) const;

private:
    Data m_Data;
};

/// One entry of `Props`.
struct Field {
    std::string Name;
    Value Content;

    bool operator==(const Field&) const = default;
};

} // namespace ui
