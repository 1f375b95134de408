#pragma once

#include "engine/ui/Widgets.h"
#include "rewards/obtainables/Obtainable.h"

struct LootTableItem;

/// One thing that a battle can give.
struct PossibleLoot {
    Obtainable Item;
    /// The last paragraph of its tooltip; may be empty.
    std::string ChanceText;
    /// For a star reward, the stars that earn it.
    int Stars = 0;
};

/// Drives a `PossibleLoot` of `import modes.launch`.
class PossibleLootUI : public ui::List {
public:
    /// Gives the line under a row's chance, such as "\nMin stage: 3".
    using Requirement = std::function<std::string(const LootTableItem&)>;

    PossibleLootUI(ui::View& view, std::string name);

    /// A loot table's rows, lowest rarity first.
    static std::vector<PossibleLoot> FromTable(std::string_view mode, std::string_view tableId, int difficulty,
                                               const Requirement& requirement = {});

    void SetItems(std::vector<PossibleLoot> items);

private:
    void Inspect(const ui::Value::Array& arguments) const;

    std::vector<PossibleLoot> m_Items;
};
