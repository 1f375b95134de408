#pragma once

#include "contract/ItemPrices.h"
#include "contract/ItemRecords.h"
#include "engine/scene/Component.h"
#include "items/ores/OreCatalog.h"
#include "rewards/obtainables/KeptHoldings.h"

#include <map>

struct CombinedInfo;

/// How much of each ore the player has.
class Ores : public Component, public IHoldings {
public:
    Held Keep() override;
    /// Raised after each save of added amounts, and when a refused grant is taken back.
    Event<> OnOresUpdated;
    /// Raised with the amount of an addition that has no save of its own.
    Event<int> OnOresObtained;

    const Ore* GetOre(int id) const { return OreCatalog::Instance().Find(id); }
    const std::vector<Ore>& GetOres() const { return OreCatalog::Instance().All(); }
    int GetAmount(int oreId) const;
    bool HasEnoughOres(const std::vector<OrePrice>& price) const;

    void AddOres(int oreId, int amount, bool save);
    /// Adds several rewards with one save.
    void ObtainOreItems(const std::vector<OrePrice>& rewards);
    /// Mirrors what the server has already taken.
    void SubtractOresLocal(const std::vector<OrePrice>& price);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void TransferLegacyRecord(std::string_view record);
    void SaveAddedOres(const OresData& rows, bool initial);

    std::map<int, int> m_Amounts;
};
