#pragma once

#include "server/frame/Json.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace server {

/// The JSON files under content/, each read once. A missing or malformed file throws, naming it.
class Content {
public:
    explicit Content(std::string directory);

    /// The path is relative to content/, as in "backend/currencies.json".
    const Json& File(const std::string& path) const;
    /// The paths of the JSON files in a folder and below it, in alphabetical order.
    std::vector<std::string> List(const std::string& folder) const;

    /// A table that is built from the content once, by its constructor T(const Content&).
    template <typename T>
    const T& Get() const {
        std::shared_ptr<const void>& table = m_Tables[typeid(T)];
        if (!table) {
            table = std::make_shared<const T>(*this);
        }
        return *static_cast<const T*>(table.get());
    }

private:
    std::string m_Directory;
    mutable std::map<std::string, Json> m_Files;
    mutable std::map<std::type_index, std::shared_ptr<const void>> m_Tables;
};

} // namespace server
