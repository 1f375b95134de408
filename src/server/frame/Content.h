#pragma once

#include "server/frame/Json.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace server {

/// The JSON files under content/, each read once. A missing or malformed file throws, naming it, and so does a table
/// that cannot be built from the files it reads. The topics build theirs as the server starts, so that a fault in
/// content stops the start rather than a player's call.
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
            try {
                table = std::make_shared<const T>(*this);
            } catch (const Json::exception& fault) {
                throw std::runtime_error(DescribeFault(fault));
            } catch (const std::logic_error& fault) {
                throw std::runtime_error(DescribeFault(fault));
            }
        }
        return *static_cast<const T*>(table.get());
    }

    /// A count in content: a whole number, 0 or more. `where` names the file and the record, as
    /// "backend/currencies.json: SC"; a fault throws with it and the field.
    static int ReadCount(const Json& record, const std::string& field, std::string_view where);
    /// Reads each `field` of a file, at any depth, as a count; a fault throws naming the file and the field's place.
    void RequireCounts(const std::string& path, const std::string& field) const;

    /// Names the file that was read last, which is the one that a table was reading when it failed, unless the fault
    /// names its file itself.
    std::string DescribeFault(const std::exception& fault) const;

private:
    std::string m_Directory;
    mutable std::map<std::string, Json> m_Files;
    mutable std::string m_LastRead;
    mutable std::map<std::type_index, std::shared_ptr<const void>> m_Tables;
};

} // namespace server
