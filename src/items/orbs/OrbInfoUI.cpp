/*
 * Shows one orb with its price and attachment, and carries a craft from the click to its result.
 * CraftClick checks the ores and puts up the processing panel, Craft waits for other requests and
 * asks Orbs, and OnOrbCraftResult takes the panel down and reports the failure or plays the
 * animation. Show and Hide set m_CurrentOrb before they raise OnChanged, since listeners read it
 * through GetCurrentOrb.
 */
#include "items/orbs/OrbInfoUI.h"

#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/skills/SkillRarity.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/OrbCraftUI.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"
#include "items/upgrades/PriceItemUI.h"
#include "session/gateway/BackendAPI.h"
#include "skills/passives/PassiveSkill.h"

void OrbInfoUI::OnCreate() {
    m_Craft.OnClicked.Subscribe(this, &OrbInfoUI::CraftClick);
    m_Close.OnClicked.Subscribe(this, &OrbInfoUI::Hide);
    m_Description.OnClicked.Subscribe(this, &OrbInfoUI::ShowDescriptionItemClick);
    m_AttachedItem.OnClicked.Subscribe(this, &OrbInfoUI::ShowAttachedItemClick);
}

void OrbInfoUI::Show(const PassiveSkill& orb) {
    const Ref<Orbs> orbs = Find<Orbs>();
    // Must come before DescribeAttachment, which reads the orb's id from it.
    m_CurrentOrb = &orb;
    m_View.Set({{"orb", OrbsHelper::Describe(&orb, orbs->IsOrbCrafted(orb.Id))},
                {"name", orb.PassiveName},
                {"rarity", static_cast<int>(orb.Rarity)},
                {"description", orb.GetDescription()},
                {"attachment", DescribeAttachment()}});
    const OrbCraftPrice* price = orbs->GetCraftPrice(orb.Id);
    // An orb without a price gets an empty price list.
    m_Price.SetRows(PriceItemUI::DescribePrice({.OrePrices = price ? price->Prices : std::vector<OrePrice>()}));
    m_View.Show();
    m_View.Call("flourish");
    OnChanged.Raise();
}

void OrbInfoUI::Hide() {
    m_CurrentOrb = nullptr;
    m_View.Hide();
    OnChanged.Raise();
}

std::string OrbInfoUI::DescribeAttachment() const {
    const OwnedItem item = Find<Inventory>()->GetOrbAttachmentItem(m_CurrentOrb->Id);
    if (!item)
        return Strings::OrbNotAttached;
    return Strings::OrbAttachedTo + SkillRarity::GetColorString(item->Rarity) + "<u>" + item->GetName() +
           "</color></u>";
}

void OrbInfoUI::CraftClick() {
    const Ref<ProcessPanelUI> processing = Find<ProcessPanelUI>();
    const PassiveSkill* orb = m_CurrentOrb;
    // While the processing panel is up, further clicks do nothing, so one craft is not sent twice.
    if (!orb || processing->IsActive())
        return;
    if (!Find<Orbs>()->CanAfford(orb->Id)) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertNoOres);
        return;
    }
    processing->Show();
    // Passes the orb itself along, because m_CurrentOrb may be null or another orb by the time the
    // answer comes.
    Start(Craft(*orb));
}

Routine OrbInfoUI::Craft(const PassiveSkill& orb) {
    // Alone in flight, so that the server weighs the price against balances that hold every earlier change.
    co_await Find<BackendAPI>()->RequestsFinished();
    Find<Orbs>()->CraftOrb(orb.Id, {this, [this, &orb](bool success) { OnOrbCraftResult(orb, success); }});
}

void OrbInfoUI::OnOrbCraftResult(const PassiveSkill& orb, bool success) {
    // Comes down on either outcome; left up, it would make CraftClick ignore later clicks.
    Find<ProcessPanelUI>()->Hide();
    if (!success) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertCraftingFailed);
        return;
    }
    Find<OrbCraftUI>()->Craft(orb);
    // Shows the orb afresh, now as crafted, even if the panel was closed meanwhile, and through
    // OnChanged has the orbs grid redrawn.
    Show(orb);
}

void OrbInfoUI::ShowAttachedItemClick() {
    // The item is fetched before Hide, which clears m_CurrentOrb.
    if (const OwnedItem item = m_CurrentOrb ? Find<Inventory>()->GetOrbAttachmentItem(m_CurrentOrb->Id) : nullptr) {
        Hide();
        Find<EquipmentUI>()->ShowEquipment(item);
    }
}

void OrbInfoUI::ShowDescriptionItemClick() {
    if (const ScriptableSkill* skill = m_CurrentOrb ? m_CurrentOrb->GetLinkedSkill() : nullptr)
        Find<ZoomedSkillCardUI>()->Show(*skill);
}
