/*
 * Runs the filter panel that the lists share. Show prepares m_Data for one category, builds a chip
 * for each value that can be toggled, and opens the dialog. The chips edit the lists in m_Data
 * directly, and the sort dropdown sets its SortOrder; the number inputs are read only in
 * ConfirmClick. That raises OnConfirmed with the category, by which a listener can tell whether
 * the answer is its own.
 */
#include "hero/filters/FiltersUI.h"

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/text/Text.h"
#include "hero/skills/SkillBannersUI.h"
#include "items/cells/SlotSprites.h"
#include "items/model/WearableSlot.h"
#include "liveops/achievements/AchievementType.h"

namespace {

// Has to match the 4 that FilterData::Cleared lists among the frames; the lower numbers are read
// as rarities.
constexpr int kTierSetFrame = 4;

// Rarity comes first in both lists, matching the order that Show sets before the player picks one.
// Other categories get an empty dropdown and stay on Rarity.
std::vector<FilterType> GetSortOrders(FilterCategory category) {
    if (category == FilterCategory::Skills)
        return {FilterType::Rarity, FilterType::MainType, FilterType::SubType};
    if (category == FilterCategory::Equipment)
        return {FilterType::Rarity, FilterType::GearScore, FilterType::Type};
    return {};
}

// Empty text, or text that does not parse as a number, counts as 0.
int ReadNumber(const ui::TextField& field) {
    return Text::ParseInt(field.Text()).value_or(0);
}

} // namespace

void FiltersUI::OnCreate() {
    // Fills all four inputs once, since Show refills just those of its category while ConfirmClick
    // reads every one.
    ResetInputs(true, true);
    m_Confirm.OnClicked.Subscribe(this, &FiltersUI::ConfirmClick);
    m_Groups.On("flipped", this, [this](int chip) {
        // The chip's number is its position in m_Chips, as given out by RefreshChips.
        m_Chips.at(chip).Flip();
        RefreshChips();
    });
}

// Only the groups and inputs that the category shows start over: the others keep their last state, and are read on
// confirming all the same.
void FiltersUI::Show(FilterCategory category) {
    m_Category = category;
    // Confirming counts as a set filter even when the player changed nothing, so the list's button
    // then reads "Clear".
    m_Data.IsSet = true;
    m_Data.SortOrder = FilterType::Rarity;
    // Has to come before AddGroups, which makes chips only for values that are active at that
    // moment. A value switched off last time would otherwise have no chip to switch it on again.
    ResetShownGroups();
    ResetInputs(category == FilterCategory::Equipment, category == FilterCategory::Skills);
    m_Sort.Populate(GetSortOrders(category), {this, [this](FilterType order) { m_Data.SortOrder = order; }});
    m_View.Set("category", EnumName(category));
    AddGroups();
    RefreshChips();
    ShowDialog();
}

void FiltersUI::ResetShownGroups() {
    const FilterData cleared = FilterData::Cleared();
    // Achievements are filtered by type alone, so their rarities are left as they were.
    if (m_Category == FilterCategory::Achievements) {
        m_Data.ActiveQuestTypes = cleared.ActiveQuestTypes;
        return;
    }
    m_Data.ActiveRarities = cleared.ActiveRarities;
    if (m_Category == FilterCategory::Skills)
        m_Data.ActiveSkillTypes = cleared.ActiveSkillTypes;
    if (m_Category == FilterCategory::Equipment) {
        m_Data.ActiveItemTypes = cleared.ActiveItemTypes;
        m_Data.ActiveItemFrames = cleared.ActiveItemFrames;
    }
}

void FiltersUI::ResetInputs(bool equipment, bool skills) {
    const FilterData cleared = FilterData::Cleared();
    if (equipment)
        m_MinGearScore.SetText(std::to_string(cleared.MinGearScore));
    if (!skills)
        return;
    m_MaxCooldown.SetText(std::to_string(cleared.MaxCooldown));
    m_MinRange.SetText(std::to_string(cleared.MinRange));
    m_MaxAPCost.SetText(std::to_string(cleared.MaxAPCost));
}

void FiltersUI::AddGroups() {
    const auto nameOf = [](auto value) { return SplitWords(EnumName(value)); };
    const auto noSprite = [](auto) { return std::string(); };
    // AddGroup appends, so the chips of the category shown before have to go first.
    m_Chips.clear();
    if (m_Category == FilterCategory::Achievements)
        return AddGroup("Type", m_Data.ActiveQuestTypes, nameOf, noSprite);

    AddGroup("Rarity", m_Data.ActiveRarities, nameOf, [](Rarity rarity) { return SlotSprites::GetSlot(rarity); });
    if (m_Category == FilterCategory::Skills) {
        AddGroup("Type", m_Data.ActiveSkillTypes, nameOf, SkillBannersUI::GetTypeIcon);
    } else if (m_Category == FilterCategory::Equipment) {
        AddGroup("Slot", m_Data.ActiveItemTypes, nameOf, noSprite);
        AddGroup(
            "Frame", m_Data.ActiveItemFrames,
            [](int frame) { return frame == kTierSetFrame ? "Tier set" : EnumName(static_cast<Rarity>(frame)); },
            [](int frame) {
                return frame == kTierSetFrame ? SlotSprites::kTierItemSlot
                                              : SlotSprites::GetSlot(static_cast<Rarity>(frame));
            });
    }
}

// Makes one chip per value in active. The chips hold a reference to that list, so it must be a
// member of m_Data and not a temporary or a local copy.
template <typename Value, typename TextOf, typename SpriteOf>
void FiltersUI::AddGroup(const std::string& title, std::vector<Value>& active, TextOf textOf, SpriteOf spriteOf) {
    for (const Value value : active) {
        m_Chips.push_back({title, textOf(value), spriteOf(value),
                           [&active, value] { return std::ranges::count(active, value) > 0; },
                           [&active, value] {
                               // Erasing doubles as the test: if something was removed, the value
                               // was on and is now off. From {0, 1, 2}, flipping 1 leaves {0, 2};
                               // flipping it again appends it, and sorting restores {0, 1, 2}.
                               if (std::erase(active, value) > 0)
                                   return;
                               // The answer lists the toggles as the panel lays them out.
                               active.push_back(value);
                               std::ranges::sort(active);
                           }});
    }
}

void FiltersUI::RefreshChips() {
    OrderedMap<std::string, std::vector<ui::Props>> groups;
    // Counts on across the groups instead of restarting in each, so that an id is also the
    // position in m_Chips. With two chips in the first group, the second group starts at id 2.
    int index = 0;
    for (const Chip& chip : m_Chips)
        groups[chip.Group].push_back(
            {{"id", index++}, {"text", chip.Text}, {"sprite", chip.Sprite}, {"on", chip.IsOn()}});
    std::vector<ui::Props> rows;
    for (const auto& [title, chips] : groups)
        rows.push_back({{"title", title}, {"chips", chips}});
    m_Groups.SetRows(rows);
}

void FiltersUI::ConfirmClick() {
    // The inputs are not watched while the player types, so their text is read here, before the
    // answer goes out.
    m_Data.MinGearScore = ReadNumber(m_MinGearScore);
    m_Data.MaxCooldown = ReadNumber(m_MaxCooldown);
    m_Data.MinRange = ReadNumber(m_MinRange);
    m_Data.MaxAPCost = ReadNumber(m_MaxAPCost);
    OnConfirmed.Raise(m_Category, m_Data);
    Hide();
}
