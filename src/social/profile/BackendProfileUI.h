#pragma once

#include "foundation/popups/ModalDialog.h"
#include "items/model/WearableItemData.h"

struct DataResult;
struct PlayerProfile;

/// Any player's profile: card, ratings, and the hero in their gear.
class BackendProfileUI : public ModalDialog {
public:
    BackendProfileUI() : ModalDialog("social/profile/BackendProfileUI.qml") {}

    void Show(const std::string& backendId);

private:
    void OnCreate() override;
    void SetProfile(const PlayerProfile& profile);
    void SetEquipment(const DataResult& records);
    void ShowStatus(std::string_view text);
    void ShowTooltip(int slot);
    const WearableItemData* FindWorn(WearableSlot slot) const;
    template <typename Result>
    Callback<const Result&> Then(void (BackendProfileUI::*step)(const Result&));
    Callback<const struct BackendError&> Failing();

    ui::List m_Slots{m_View, "slots"};
    std::vector<WearableItemData> m_Items;
    /// Owns the callbacks of the latest `Show`, so that late answers about another player go nowhere.
    std::optional<Tracked> m_Request;
};
