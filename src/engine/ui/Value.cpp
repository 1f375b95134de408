/*
 * Holds the values that pass between game and views, and their named lists. Reads go by the exact
 * kind stored and fall back to zero; names are found by a linear search that stops at the first
 * match.
 */
#include "engine/ui/Value.h"

#include <algorithm>

namespace ui {
namespace {

template <typename T>
T GetOrZero(const Value::Data& data) {
    const T* value = std::get_if<T>(&data);
    return value ? *value : T{};
}

double NumberOf(const Value::Data& data) {
    // A variant holds one kind at a time, so at least one term is 0. A bool is neither: `Int` of
    // true gives 0.
    return GetOrZero<double>(data) + GetOrZero<int>(data);
}

} // namespace

Props::Props() = default;

// Repeated names are kept as given; `Set` and lookups then reach only the first.
Props::Props(std::initializer_list<Field> fields) : m_Fields(fields) {}

Props::Props(const Props& other) = default;

Props::Props(Props&& other) noexcept = default;

Props& Props::operator=(Props other) noexcept {
    m_Fields.swap(other.m_Fields);
    return *this;
}

Props::~Props() = default;

Props& Props::Set(std::string_view name, Value value) {
    if (const auto found = std::ranges::find(m_Fields, name, &Field::Name); found != m_Fields.end())
        found->Content = std::move(value);
    else
        m_Fields.push_back({std::string(name), std::move(value)});
    return *this;
}

const Value& Props::operator[](std::string_view name) const {
    // Outlives the call, so a missing name can return a reference too.
    static const Value null;
    const auto found = std::ranges::find(m_Fields, name, &Field::Name);
    return found == m_Fields.end() ? null : found->Content;
}

bool Props::operator==(const Props& other) const {
    // Order counts: the same fields set in another order compare unequal.
    return m_Fields == other.m_Fields;
}

bool Value::Bool() const {
    return GetOrZero<bool>(m_Data);
}

int Value::Int() const {
    return static_cast<int>(NumberOf(m_Data));
}

float Value::Float() const {
    return static_cast<float>(NumberOf(m_Data));
}

std::string Value::Text() const {
    return GetOrZero<std::string>(m_Data);
}

Vec2 Value::Point() const {
    return GetOrZero<Vec2>(m_Data);
}

bool Value::operator==(const Value& other) const {
    return m_Data == other.m_Data;
}

} // namespace ui
