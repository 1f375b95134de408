#include "board/tiles/HexDataTypes.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

HexDataTypes::HexDataTypes() : HexDataTypes(Content::LoadFolder("board/tiles")) {}

HexDataTypes::HexDataTypes(const std::vector<ContentNode>& files) {
    for (const ContentNode& file : files) {
        for (const ContentNode& node : file["Kinds"].Items()) {
            HexDataType kind(node);
            if (kind.Id < 0 || FindHexType(kind.Id))
                node["Id"].Fail(fmt::format("the id of \"{}\" is negative or taken", kind.Name));
            if (!kind.Symbol.empty() && std::ranges::count(m_HexTypes, kind.Symbol, &HexDataType::Symbol) > 0)
                node["Symbol"].Fail(fmt::format("the symbol of \"{}\" is taken", kind.Name));
            m_HexTypes.push_back(std::move(kind));
        }
        file.RejectUnreadFields();
    }
    if (!FindHexType(BaseHexId)) {
        Log::Error("[HexDataTypes] There is no tile kind {}; plain ground stands in for it", BaseHexId);
        m_HexTypes.emplace_back();
    }
    std::ranges::sort(m_HexTypes, {}, &HexDataType::Id);
}

const HexDataTypes& HexDataTypes::Get() {
    return Content::Catalog<HexDataTypes>();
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
