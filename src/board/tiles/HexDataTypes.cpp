/*
 * Builds the list of tile kinds in one of two ways and answers lookups by id. One constructor
 * reads content files, checks each kind against those already added and sorts the result by id.
 * The other takes the rules from title data, keeps the order of its records and borrows symbols
 * and visuals from the packed kinds with the same ids. Both end with at least one kind, which
 * `GetBaseHexType` relies on. `LoadHexTypes` appends a successful load to a list kept for the
 * whole run, and `Get` returns the last entry, or the packed catalogue before there is one.
 */
#include "board/tiles/HexDataTypes.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

HexDataTypes::HexDataTypes() : HexDataTypes(Content::LoadFolder("board/tiles")) {}

HexDataTypes::HexDataTypes(const std::vector<ContentNode>& files) {
    for (const ContentNode& file : files) {
        Content::ReadEachItem(file, "Kinds", [this](const ContentNode& node) {
            try {
                AddKind(node);
            } catch (const ContentError& fault) {
                // Layouts and skills that name a faulty kind find plain ground in its place.
                if (!AddStandIn(node))
                    throw;
                (void)node.Json();
                Log::Error("{}; plain ground stands in for it", fault.what());
            }
        });
    }
    if (!FindHexType(BaseHexId)) {
        Log::Error("[HexDataTypes] There is no tile kind {}; plain ground stands in for it", BaseHexId);
        // A default kind has id 0, so the sort below brings it to the front, as no id here is
        // negative.
        m_HexTypes.emplace_back();
    }
    // The files are read in the order of their names, which would make the first ore or map object the base kind.
    std::ranges::stable_sort(m_HexTypes, {}, &HexDataType::Id);
}

void HexDataTypes::AddKind(const ContentNode& node) {
    HexDataType kind(node);
    if (kind.Id < 0 || FindHexType(kind.Id))
        node["Id"].Fail(fmt::format("the id of \"{}\" is negative or taken", kind.Name));
    if (!kind.Symbol.empty() && std::ranges::count(m_HexTypes, kind.Symbol, &HexDataType::Symbol) > 0)
        node["Symbol"].Fail(fmt::format("the symbol of \"{}\" is taken", kind.Name));
    node.RejectUnreadFields();
    m_HexTypes.push_back(std::move(kind));
}

bool HexDataTypes::AddStandIn(const ContentNode& node) {
    HexDataType standIn;
    try {
        standIn.Id = node.Get<int>("Id");
        standIn.Name = node.Get("Name", std::string());
    } catch (const ContentError&) {
        return false;
    }
    if (standIn.Id < 0 || FindHexType(standIn.Id))
        return false;
    m_HexTypes.push_back(std::move(standIn));
    return true;
}

namespace {

/// Every load of the run: a board keeps pointing at the kinds it was built with.
std::vector<std::unique_ptr<const HexDataTypes>>& Loads() {
    // Each set sits behind its own pointer, so growth of the list never moves the kinds that
    // boards refer to.
    static std::vector<std::unique_ptr<const HexDataTypes>> loads;
    return loads;
}

} // namespace

HexDataTypes::HexDataTypes(std::string_view json, const HexDataTypes& looks) {
    const ContentNode root = ContentNode::Parse(json.empty() ? "{}" : json, "the title data of the tile kinds");
    Content::ReadEachItem(root, "Data", [&](const ContentNode& node) {
        HexDataType kind = HexDataType::FromTitleData(node);
        (void)node.Json();
        if (const HexDataType* packed = looks.FindHexType(kind.Id)) {
            kind.Symbol = packed->Symbol;
            kind.Visuals = packed->Visuals;
        } else {
            Log::Warning("[HexDataTypes] No visuals for hex type: {}", kind.Id);
        }
        m_HexTypes.push_back(std::move(kind));
    });
    if (m_HexTypes.empty()) {
        Log::Warning("[HexDataTypes] The title data holds no tile kind; plain ground stands in");
        m_HexTypes.emplace_back();
    }
}

const HexDataTypes& HexDataTypes::Get() {
    return Loads().empty() ? Content::Catalog<HexDataTypes>() : *Loads().back();
}

void HexDataTypes::LoadHexTypes(std::string_view json) {
    try {
        // The new set is complete before it is appended, so a failure while reading leaves the
        // result of `Get` unchanged.
        Loads().push_back(
            std::unique_ptr<const HexDataTypes>(new HexDataTypes(json, Content::Catalog<HexDataTypes>())));
    } catch (const ContentError& fault) {
        Log::Warning("[HexDataTypes] The tile kinds cannot be read, so the last ones stay: {}", fault.what());
    }
}

const HexDataType* HexDataTypes::FindHexType(int id) const {
    const auto found = std::ranges::find(m_HexTypes, id, &HexDataType::Id);
    return found == m_HexTypes.end() ? nullptr : &*found;
}

const HexDataType& HexDataTypes::GetHexType(int id) const {
    const HexDataType* found = FindHexType(id);
    return found ? *found : GetBaseHexType();
}

const HexDataType& HexDataTypes::GetRandomDataType(bool passable) const {
    std::vector<const HexDataType*> candidates;
    for (const HexDataType& kind : m_HexTypes) {
        if (!passable || !kind.IsImpassable())
            candidates.push_back(&kind);
    }
    return *Dice().Pick(candidates);
}

int HexDataTypes::GetNonOreTileTypeAmount() const {
    return static_cast<int>(std::ranges::count(m_HexTypes, TileType::Basic, &HexDataType::Type));
}
