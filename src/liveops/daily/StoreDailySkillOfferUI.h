#pragma once

#include "foundation/cards/GenericSkillCardUI.h"
#include "foundation/popups/ModalDialog.h"
#include "liveops/reset/TimedContentInfoText.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

/// The panel that sells today's skill, and its entry in the main menu.
class StoreDailySkillOfferUI : public ModalDialog {
public:
    StoreDailySkillOfferUI() : ModalDialog("liveops/daily/StoreDailySkillOfferUI.qml") {}

    /// Does nothing while there is no offer.
    void Open();

private:
    void OnCreate() override;
    void Refresh();
    void PurchaseSkillClick();

    MenuEntry m_Entry{MenuDocks::SkillOffer, "Offer", ""};
    GenericSkillCardUI m_SkillCard{m_View, "offeredSkill"};
    ui::Button m_Purchase{m_View, "buySkillOffer"};
    TimedContentInfoText m_Countdown{m_View, "offerEnds", "Ends in "};
};
