/*
 * Turns the fields of a call's JSON object into checked C++ values. A field is fetched with Field
 * or List, then it or each of its elements is checked for type and bounds before it is converted.
 * A failed check goes through Expect, which throws an InvalidParams Refusal that names the field.
 * Nested records become Arguments of their own, so their fields meet the same checks when they are
 * read.
 */
#include "server/frame/Arguments.h"

#include "contract/TextParsing.h"
#include "net/Wire.h"
#include "server/frame/Refusal.h"

#include <fmt/format.h>

namespace server {
namespace {

// `what` completes the sentence: a missing "level" gives "'level' must be given".
void Expect(bool condition, const std::string& name, std::string_view what) {
    if (!condition) {
        throw Refusal(BackendErrorCode::InvalidParams, fmt::format("'{}' must be {}", name, what));
    }
}

// Whole means stored as an integer: 3.0 is parsed as a floating-point number and refused.
int ReadInt(const Json& value, const std::string& name, int min, int max) {
    // Compared as a double, since a 64-bit unsigned value would wrap as any integer type.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
        // This throws, so the conversion below is reached only with a value that fits an int.
        Expect(false, name, fmt::format("a whole number from {} to {}", min, max));
    }
    return value.get<int>();
}

std::string ReadText(const Json& value, const std::string& name, size_t maxBytes) {
    Expect(value.is_string(), name, "text");
    const auto& text = value.get_ref<const std::string&>();
    // Counted in bytes, not characters: 256 bytes hold 128 letters of two bytes each.
    Expect(text.size() <= maxBytes, name, "shorter");
    Expect(text.find('\0') == std::string::npos, name, "free of null characters");
    return text;
}

Arguments ReadRecord(Json value, const std::string& name) {
    if (value.is_string()) {
        // Text that does not parse turns into null, which the object check then refuses.
        value = net::ParseUntrusted(value.get_ref<const std::string&>()).value_or(Json());
    }
    Expect(value.is_object(), name, "a record");
    return Arguments(std::move(value));
}

} // namespace

Arguments::Arguments(Json object) : m_Object(std::move(object)) {}

// A null counts as absent here, though Field returns it and the typed readers then refuse it for
// its type.
bool Arguments::Has(const std::string& name) const {
    const auto field = m_Object.find(name);
    return field != m_Object.end() && !field->is_null();
}

const Json& Arguments::Field(const std::string& name) const {
    const auto field = m_Object.find(name);
    Expect(field != m_Object.end(), name, "given");
    return *field;
}

const Json& Arguments::List(const std::string& name, size_t maxCount) const {
    const Json& list = Field(name);
    Expect(list.is_array(), name, "a list");
    Expect(list.size() <= maxCount, name, "a shorter list");
    return list;
}

bool Arguments::Bool(const std::string& name) const {
    Expect(Field(name).is_boolean(), name, "true or false");
    return Field(name).get<bool>();
}

int Arguments::Int(const std::string& name, int min, int max) const {
    return ReadInt(Field(name), name, min, max);
}

int Arguments::IntFromText(const std::string& name, int min, int max) const {
    const std::optional<int> number = TextParsing::ParseInt(Text(name));
    // Text that is no integer becomes null, so it is refused with the same range message as a
    // number out of bounds.
    return ReadInt(number ? Json(*number) : Json(), name, min, max);
}

std::string Arguments::Text(const std::string& name, size_t maxBytes) const {
    return ReadText(Field(name), name, maxBytes);
}

std::vector<int> Arguments::Ints(const std::string& name, int min, int max, size_t maxCount) const {
    std::vector<int> numbers;
    for (const Json& element : List(name, maxCount)) {
        numbers.push_back(ReadInt(element, name, min, max));
    }
    return numbers;
}

std::vector<std::string> Arguments::Texts(const std::string& name, size_t maxCount) const {
    std::vector<std::string> texts;
    for (const Json& element : List(name, maxCount)) {
        texts.push_back(ReadText(element, name, kDefaultMaxBytes));
    }
    return texts;
}

Arguments Arguments::Record(const std::string& name) const {
    return ReadRecord(Field(name), name);
}

std::vector<Arguments> Arguments::Records(const std::string& name, size_t maxCount) const {
    std::vector<Arguments> records;
    for (const Json& element : List(name, maxCount)) {
        records.push_back(ReadRecord(element, name));
    }
    return records;
}

std::vector<std::string> Arguments::GetNames() const {
    std::vector<std::string> names;
    for (const auto& field : m_Object.items()) {
        names.push_back(ReadText(field.key(), "key", kDefaultMaxBytes));
    }
    return names;
}

} // namespace server
