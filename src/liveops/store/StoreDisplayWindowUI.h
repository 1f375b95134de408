#pragma once

#include "modes/launch/PossibleLootUI.h"

/// The store's Offers page: the product in the display window, and the ways to the daily skill and the membership.
class StoreDisplayWindowUI : public ui::Widget {
public:
    explicit StoreDisplayWindowUI(ui::View& view);

    void SetDisplayWindows();

private:
    ui::Button m_Buy;
    ui::Button m_SkillOffer;
    ui::Button m_Membership;
    PossibleLootUI m_Contents;
};
