#pragma once

#include "hero/roster/RosterScreen.h"

class Pets;
struct Pet;

/// The pets tab of the hero menu: every kind of pet, the choice of the one that goes into battle, and their upgrades.
class PetsUI : public RosterScreen {
public:
    CharacterUICategory GetCategory() const override { return CharacterUICategory::Pets; }
    void Open(bool open) override;
    void ShowEntry(int petId) override;

private:
    void OnCreate() override;
    void OnSortOrderChanged() override;
    void ClickItem(int index) override { ShowPet(*m_Order.at(index)); }
    void ClickSkill(int index) override;
    void SelectClick() override;
    void LevelUpClick() override;
    void Refresh() override;

    void ShowPet(const Pet& pet);
    void RefreshDetails(const Pet& pet);
    RosterEntry Describe(const Pet& pet) const;
    void UpgradeClick();

    Ref<Pets> m_Pets;
    std::vector<const Pet*> m_Order;
    const Pet* m_ShownPet = nullptr;
    ui::Button m_Ranks{m_View, "petRanks"};
    ui::Label m_AbilityNote{m_Details, "skillNote"};
};
