#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "hero/companions/CompanionData.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "session/player/MirroredRecord.h"

#include <deque>

struct CombinedInfo;
struct GrantedItems;

/// The player's companions, and the two at most that go into battle. A companion never leaves the collection, so a
/// pointer to one holds until the next login.
class CompanionsData : public Component, public IHoldings {
public:
    Held Keep() override;
    static constexpr int MaxSelected = 2;

    Event<> OnLoaded;
    Event<const CompanionData&> OnCompanionAdded;
    Event<> OnSelectedCompanionsUpdated;

    CompanionsData();

    static bool AreCompanionsEnabled(GameMode mode);

    std::vector<const CompanionData*> GetCompanions() const;
    const CompanionData* GetCompanionData(std::string_view id) const;
    const CompanionData* GetCompanionData(const Companion& kind) const { return GetCompanionData(kind.GetId()); }
    bool IsOwned(std::string_view id) const { return GetCompanionData(id) != nullptr; }
    bool HasNewCompanions() const;
    /// What a chest may still give of that rarity, besides what it has rolled already.
    std::vector<const Companion*> GetChestRewards(Rarity rarity, const Obtainables& rolledRewards) const;

    /// False when it is owned already.
    bool AddCompanion(const Companion& kind);
    /// Asks the server; pays the gold and raises the level when it agrees.
    void UpgradeCompanionLevel(const CompanionData& companion, Callback<bool> onResult);

    const std::vector<const CompanionData*>& SelectedCompanions() const { return m_Selected; }
    std::vector<int> GetSelectedCompanionIds() const;
    /// The selected companion that is summoned as this entity template.
    const CompanionData* GetSelectedCompanionData(std::string_view templateId) const;
    bool IsSelected(const CompanionData& companion) const;
    /// False when it is selected already, or two others are.
    bool SelectCompanion(const CompanionData& companion);
    bool AbandonCompanion(const CompanionData& companion);
    bool AbandonLastCompanion();
    /// An empty list changes nothing.
    void ReplaceCompanions(const std::vector<int>& numbers);

private:
    bool RemoveSelected(const CompanionData& companion);
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    CompanionData* Owned(std::string_view id);
    void SetSelection(const std::vector<std::string>& ids);
    bool TryAppend(const CompanionData* owned);
    void OnSelectionChanged();
    void OnItemsAdded(const GrantedItems& granted);
    Routine Upgrade(CompanionData before, Callback<bool> onResult);

    std::deque<CompanionData> m_Companions;
    std::vector<const CompanionData*> m_Selected;
    MirroredRecord m_SelectionRecord;
};
