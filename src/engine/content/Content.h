#pragma once

#include "engine/core/Enum.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <thread>

/// A fault in a content file; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a content file. Reading it as the wrong type, or a field that is missing, throws a `ContentError`.
class ContentNode {
public:
    /// `name` stands for the file in messages.
    static ContentNode Parse(std::string_view text, std::string name);

    bool Has(std::string_view field) const;
    ContentNode operator[](std::string_view field) const;
    std::vector<ContentNode> Items() const;
    /// The items of an array field; none when the field is absent.
    std::vector<ContentNode> Items(std::string_view field) const;
    /// The fields of an object, in the order written.
    std::vector<std::pair<std::string, ContentNode>> Fields() const;
    bool IsText() const;

    /// Reads a bool, int, float, string, enum (by name), vector of these, or a type made from a `ContentNode`.
    template <typename T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<T> value = ParseEnum<T>(As<std::string>());
            if (!value)
                Fail("\"" + As<std::string>() + "\" is not a known name");
            return *value;
        } else if constexpr (kIsVector<T>) {
            T values;
            for (const ContentNode& item : Items())
                values.push_back(item.As<typename T::value_type>());
            return values;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            T value{};
            ReadScalar(value);
            return value;
        } else {
            return T(*this);
        }
    }

    template <typename T>
    T Get(std::string_view field) const {
        return (*this)[field].As<T>();
    }

    template <typename T>
    T Get(std::string_view field, T fallback) const {
        return Has(field) ? Get<T>(field) : fallback;
    }

    /// Leaves `value` as it is when the field is absent.
    template <typename T>
    void Read(std::string_view field, T& value) const {
        if (Has(field))
            value = Get<T>(field);
    }

    /// Text that must name a sprite or a sound that exists.
    std::string Sprite() const;
    std::string Sound() const;
    /// For a nested record that has a JSON form of its own; all of it counts as read.
    nlohmann::json Json() const;

    /// Throws for the first field, at any depth, that nothing has read: most likely a misspelling.
    void RejectUnreadFields() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The message of a fault here, which names the file and the field; for one that is mended rather than thrown.
    std::string FaultText(std::string_view problem) const;

private:
    struct Document;

    template <typename T>
    static constexpr bool kIsVector = requires { requires std::is_same_v<T, std::vector<typename T::value_type>>; };

    ContentNode(std::shared_ptr<Document> document, const nlohmann::ordered_json& value, std::string path);

    ContentNode Child(const nlohmann::ordered_json& value, std::string_view step) const;
    void ReadScalar(bool& value) const;
    void ReadScalar(int& value) const;
    void ReadScalar(float& value) const;
    void ReadScalar(double& value) const;
    void ReadScalar(std::string& value) const;

    std::shared_ptr<Document> m_Document;
    const nlohmann::ordered_json* m_Value;
    std::string m_Path;
};

/// The designers' data under content/.
namespace Content {

/// Where the files are read from: content/ beside the art and the sounds, unless a program points elsewhere before
/// any is read. Messages name a file by its place in content/ all the same.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

ContentNode Load(const std::filesystem::path& file);
/// Every .json file in and below `folder`, in the order of their names.
std::vector<ContentNode> LoadFolder(const std::filesystem::path& folder);

/// Reads the items of the list `field` of `file` one by one. An item whose `read` throws a `ContentError` is logged,
/// with the fault and its place, and left out, so that the others still load; so is a fault of the file itself. `read`
/// keeps an item only once all of it has been checked (`RejectUnreadFields`).
void ReadEachItem(const ContentNode& file, std::string_view field, const std::function<void(const ContentNode&)>& read);

/// Every catalog that the program uses anywhere, for loading them all at once.
std::vector<void (*)()>& CatalogLoaders();

/// Loads every catalog on threads of its own while the program starts, and waits for them when destroyed. A catalog
/// that the program asks for meanwhile is read by whichever thread comes to it first, and the others wait for it; one
/// that fails is left for the program to read, and to report, itself.
class CatalogPreloader {
public:
    CatalogPreloader();
    ~CatalogPreloader();
    CatalogPreloader(const CatalogPreloader&) = delete;

private:
    std::jthread m_Thread;
};

/// Loads every catalog that is not loaded yet, and returns each fault that the game reports as it reads them, with
/// its file and field: none when the game takes all of its content as written.
std::vector<std::string> FindFaults();

template <typename T>
const T& Catalog();

template <typename T>
inline const bool kIsListed = (CatalogLoaders().push_back([] { Catalog<T>(); }), true);

/// The one `T` of the process, whose default constructor loads and checks its files on first use.
template <typename T>
const T& Catalog() {
    (void)kIsListed<T>;
    static const T catalog;
    return catalog;
}

} // namespace Content
