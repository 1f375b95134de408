/*
 * Reads JSON content files into nodes that know their place, so that a fault can name its file and
 * field, and loads the catalogs built from them. Nodes of one file share a Document, which records
 * the values that have been asked for; RejectUnreadFields compares that record with the file, so
 * it has to run after the reading. Load and LoadFolder produce the root nodes, and ReadEachItem
 * keeps one bad item from losing the others. Catalogs register their loaders in one list, which
 * the preloader and FindFaults both walk.
 */
#include "engine/content/Content.h"

#include "engine/audio/Audio.h"
#include "engine/content/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <atomic>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

/// A parsed file, and which of its values have been asked for.
struct ContentNode::Document {
    std::string Name;
    ordered_json Root;
    // Keyed by address, which works because Root is not changed once Parse has filled it.
    std::unordered_set<const ordered_json*> Visited;

    void VisitAll(const ordered_json& value) {
        Visited.insert(&value);
        if (value.is_structured()) {
            for (const ordered_json& child : value)
                VisitAll(child);
        }
    }
};

// The node points into the document's Root, and its share of the document keeps that pointer
// valid.
ContentNode::ContentNode(std::shared_ptr<Document> document, const ordered_json& value, std::string path)
    : m_Document(std::move(document)), m_Value(&value), m_Path(std::move(path)) {}

ContentNode ContentNode::Parse(std::string_view text, std::string name) {
    const auto document = std::make_shared<Document>();
    document->Name = std::move(name);
    try {
        document->Root = ordered_json::parse(text);
    } catch (const ordered_json::exception& error) {
        throw ContentError(fmt::format("{}: {}", document->Name, error.what()));
    }
    return {document, document->Root, ""};
}

// A field written as null counts as present, so a fallback does not apply to it, and reading it as
// a number or a text fails.
bool ContentNode::Has(std::string_view field) const {
    return m_Value->is_object() && m_Value->contains(std::string(field));
}

ContentNode ContentNode::operator[](std::string_view field) const {
    if (!Has(field))
        Fail(fmt::format("the field \"{}\" is missing", field));
    const ordered_json& value = m_Value->at(std::string(field));
    // Marks this value but not what lies below it, so unknown fields of a nested object are still
    // found.
    m_Document->Visited.insert(&value);
    return Child(value, field);
}

std::vector<ContentNode> ContentNode::Items() const {
    if (!m_Value->is_array())
        Fail("must be a list");
    std::vector<ContentNode> items;
    // The index is the number of items gathered so far, which makes the third item of waves
    // "waves[2]".
    for (const ordered_json& item : *m_Value)
        items.push_back({m_Document, item, fmt::format("{}[{}]", m_Path, items.size())});
    return items;
}

std::vector<ContentNode> ContentNode::Items(std::string_view field) const {
    return Has(field) ? (*this)[field].Items() : std::vector<ContentNode>{};
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Fields() const {
    if (!m_Value->is_object())
        Fail("must be an object");
    std::vector<std::pair<std::string, ContentNode>> fields;
    for (const auto& field : m_Value->items()) {
        m_Document->Visited.insert(&field.value());
        fields.emplace_back(field.key(), Child(field.value(), field.key()));
    }
    return fields;
}

bool ContentNode::IsText() const {
    return m_Value->is_string();
}

std::string ContentNode::Sprite() const {
    std::string name = As<std::string>();
    if (const std::string problem = ::Sprite::FindProblem(name); !problem.empty())
        Fail(problem);
    return name;
}

std::string ContentNode::Sound() const {
    std::string name = As<std::string>();
    if (!name.empty() && !Audio::Exists(name))
        Fail(fmt::format("there is no sound \"{}\"", name));
    return name;
}

nlohmann::json ContentNode::Json() const {
    // The caller gets a plain copy whose later reads can't be recorded, so all of it is marked
    // now.
    m_Document->VisitAll(*m_Value);
    return *m_Value;
}

// List items are not checked themselves, only the objects inside them. A field is checked before
// its own contents, so an unread object is reported rather than something within it.
void ContentNode::RejectUnreadFields() const {
    if (m_Value->is_array()) {
        for (const ContentNode& item : Items())
            item.RejectUnreadFields();
    } else if (m_Value->is_object()) {
        for (const auto& field : m_Value->items()) {
            const ContentNode child = Child(field.value(), field.key());
            if (!m_Document->Visited.contains(&field.value()))
                child.Fail("is not a known field");
            child.RejectUnreadFields();
        }
    }
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(FaultText(problem));
}

// A fault at spawns[1].delay reads "content/waves.json: spawns[1].delay: must be a number"; at the
// root the path and its colon drop out.
std::string ContentNode::FaultText(std::string_view problem) const {
    return fmt::format("{}: {}{}{}", m_Document->Name, m_Path, m_Path.empty() ? "" : ": ", problem);
}

ContentNode ContentNode::Child(const ordered_json& value, std::string_view step) const {
    return {m_Document, value, fmt::format("{}{}{}", m_Path, m_Path.empty() ? "" : ".", step)};
}

void ContentNode::ReadScalar(bool& value) const {
    if (!m_Value->is_boolean())
        Fail("must be true or false");
    m_Value->get_to(value);
}

void ContentNode::ReadScalar(int& value) const {
    // 3.0 is refused because it is stored as a floating-point number, and 3000000000 because it
    // does not fit an int.
    if (!m_Value->is_number_integer() || !std::in_range<int>(m_Value->get<int64_t>()))
        Fail("must be a whole number");
    m_Value->get_to(value);
}

void ContentNode::ReadScalar(float& value) const {
    value = static_cast<float>(As<double>());
}

void ContentNode::ReadScalar(double& value) const {
    if (!m_Value->is_number())
        Fail("must be a number");
    m_Value->get_to(value);
}

void ContentNode::ReadScalar(std::string& value) const {
    if (!IsText())
        Fail("must be a text");
    m_Value->get_to(value);
}

namespace {

fs::path& ChosenFolder() {
    static fs::path folder;
    return folder;
}

} // namespace

const fs::path& Content::Folder() {
    static const fs::path installed = Files::AssetRoot() / "content";
    return ChosenFolder().empty() ? installed : ChosenFolder();
}

void Content::SetFolder(fs::path folder) {
    ChosenFolder() = std::move(folder);
}

ContentNode Content::Load(const fs::path& file) {
    const fs::path name = "content" / file;
    const auto text = Files::Read(Folder() / file);
    if (!text)
        throw ContentError(name.string() + ": can't be read");
    return ContentNode::Parse(*text, name);
}

std::vector<ContentNode> Content::LoadFolder(const fs::path& folder) {
    const fs::path& root = Folder();
    std::vector<fs::path> files;
    std::error_code missing;
    // With the error code, a missing folder gives no files rather than an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path().lexically_relative(root));
    }
    // Directory order is unspecified; sorting makes the load order the same on each machine.
    std::ranges::sort(files);

    std::vector<ContentNode> nodes;
    for (const fs::path& file : files)
        nodes.push_back(Load(file));
    return nodes;
}

void Content::ReadEachItem(const ContentNode& file, std::string_view field,
                           const std::function<void(const ContentNode&)>& read) {
    const auto report = [](const ContentError& fault) { Log::Error("{}; it is left out", fault.what()); };
    try {
        for (const ContentNode& item : file.Items(field)) {
            try {
                read(item);
            } catch (const ContentError& fault) {
                // What the fault kept from being read is not to be reported again.
                (void)item.Json();
                report(fault);
            }
        }
        // Runs after the items, so an unread field is reported without undoing what has already
        // been read.
        file.RejectUnreadFields();
    } catch (const ContentError& fault) {
        report(fault);
    }
}

// A static inside the function, because catalogs add themselves during static initialization,
// whose order between source files is not fixed.
std::vector<void (*)()>& Content::CatalogLoaders() {
    static std::vector<void (*)()> loaders;
    return loaders;
}

namespace {

/// The catalogs are read by this many threads together, so that the slowest, with what it reads of others, is read
/// beside the rest rather than ahead of them.
constexpr int kPreloadingThreads = 3;

void PreloadCatalogs(const std::stop_token& stop, std::atomic<size_t>& next) {
    const std::vector<void (*)()>& loaders = Content::CatalogLoaders();
    // The shared counter hands each index to one thread. The stop is looked at between catalogs,
    // so a load already begun is finished.
    for (size_t index = next++; index < loaders.size() && !stop.stop_requested(); index = next++) {
        try {
            loaders[index]();
        } catch (const std::exception&) {
            // An unfinished catalog is read again when it is asked for, which then reports the fault.
        }
    }
}

} // namespace

Content::CatalogPreloader::CatalogPreloader()
    : m_Thread([](const std::stop_token& stop) {
          // Declared before the helpers, which use it by reference: they are joined first when
          // this scope ends. They copy the outer thread's stop token, so destroying the preloader
          // stops them as well.
          std::atomic<size_t> next = 0;
          std::vector<std::jthread> helpers;
          for (int helper = 1; helper < kPreloadingThreads; ++helper)
              helpers.emplace_back([&next, stop] { PreloadCatalogs(stop, next); });
          PreloadCatalogs(stop, next);
      }) {}

Content::CatalogPreloader::~CatalogPreloader() = default;

std::vector<std::string> Content::FindFaults() {
    // Each fault that a catalog survives is logged as an error; one that it cannot survive is thrown, and thrown again
    // by each catalog that reads that one.
    (void)Log::TakeErrors();
    std::set<std::string> thrown;
    for (void (*load)() : CatalogLoaders()) {
        try {
            load();
        } catch (const std::exception& fault) {
            // The insertion tells whether the message is new, so a fault thrown by three catalogs
            // is logged once.
            if (thrown.insert(fault.what()).second)
                Log::Error("{}", fault.what());
        }
    }
    return Log::TakeErrors();
}
