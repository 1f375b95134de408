#pragma once

#include "server/frame/Json.h"

#include <limits>
#include <string>
#include <vector>

namespace server {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

/// A call's arguments. Every reader refuses the call when its field is missing, of another type or out of bounds.
class Arguments {
public:
    static constexpr size_t kDefaultMaxBytes = 256;
    static constexpr size_t kDefaultMaxCount = 1000;

    explicit Arguments(Json object);

    bool Has(const std::string& name) const;
    bool Bool(const std::string& name) const;
    int Int(const std::string& name, int min, int max) const;
    /// An integer that travels as its decimal digits.
    int IntFromText(const std::string& name, int min, int max) const;
    std::string Text(const std::string& name, size_t maxBytes = kDefaultMaxBytes) const;

    std::vector<int> Ints(const std::string& name, int min, int max, size_t maxCount = kDefaultMaxCount) const;
    std::vector<std::string> Texts(const std::string& name, size_t maxCount = kDefaultMaxCount) const;

    /// A nested record, whether it travels as an object or as text holding one.
    Arguments Record(const std::string& name) const;
    std::vector<Arguments> Records(const std::string& name, size_t maxCount = kDefaultMaxCount) const;

    std::vector<std::string> GetNames() const;
    /// The unchecked value of a field that is present.
    const Json& Field(const std::string& name) const;

private:
    const Json& List(const std::string& name, size_t maxCount) const;

    Json m_Object;
};

} // namespace server
