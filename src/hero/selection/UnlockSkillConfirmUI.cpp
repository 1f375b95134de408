/*
 * Shows a skill with its price, and carries a confirmed purchase through to its answer. Show
 * stores the skill, and the later click and the answer both work on that stored pointer. The
 * waiting flag spans the request: it goes up with the process panel and comes down in EndWaiting,
 * whether the purchase was answered or the session refused.
 */
#include "hero/selection/UnlockSkillConfirmUI.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/GameColors.h"
#include "foundation/text/Strings.h"
#include "hero/selection/SkillUnlockUI.h"
#include "hero/skills/SkillRarity.h"
#include "hero/skills/SkillShards.h"
#include "items/upgrades/UpgradePopupUI.h"
#include "session/gateway/BackendAPI.h"
#include "skills/ScriptableSkill.h"

void UnlockSkillConfirmUI::OnCreate() {
    m_Close.OnClicked.Subscribe(this, [this] { m_View.Hide(); });
    m_Confirm.OnClicked.Subscribe(this, &UnlockSkillConfirmUI::PurchaseSkillClick);
    // A refused session drops the purchase's answer: waiting on would leave the screen blocked with no way out.
    Find<BackendAPI>()->OnSessionRefused.Subscribe(this, &UnlockSkillConfirmUI::EndWaiting);
}

void UnlockSkillConfirmUI::Show(const ScriptableSkill& skill) {
    // Only the pointer is kept, so the skill must outlive the popup and any purchase still waiting
    // for its answer.
    m_Skill = &skill;
    const Ref<SkillShards> shards = Find<SkillShards>();
    const int price = shards->GetShardsPrice(skill.Rarity);
    m_Confirm.Set("cost", shards->CurrentShards >= price
                              ? std::to_string(price)
                              : GameColors::GetStringColored(std::to_string(price), GameColors::HOSTILE_COLOR_STRING));
    m_View.Set({{"name", skill.Name},
                {"sprite", skill.Sprite},
                {"rarity", static_cast<int>(skill.Rarity)},
                {"color", SkillRarity::GetColor(skill.Rarity)},
                {"shards", shards->CurrentShards}});
    m_View.Show();
}

void UnlockSkillConfirmUI::PurchaseSkillClick() {
    // A second click during a purchase stops here, so it is not sent twice.
    if (std::exchange(m_IsWaiting, true))
        return;
    // The panel must be up before the purchase starts: with too few shards PurchaseSkill answers
    // at once, and its Hide would otherwise come before this Show.
    Find<ProcessPanelUI>()->Show();
    Find<SkillShards>()->PurchaseSkill(*m_Skill, {this, &UnlockSkillConfirmUI::OnPurchaseResult});
}

void UnlockSkillConfirmUI::OnPurchaseResult(bool success) {
    EndWaiting();
    if (!success)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughShards);
    m_View.Hide();
    OnUnlocked.Raise(m_Skill->ID);
    // The purchase is the one single unlock the player watches, so its splash plays under the popup that names it.
    Find<SkillUnlockUI>()->Show(*m_Skill);
    Find<UpgradePopupUI>()->Launch(m_Skill->Sprite, Strings::SkillUnlocked);
}

void UnlockSkillConfirmUI::EndWaiting() {
    // A session can be refused with no purchase under way; the panel is then left alone.
    if (std::exchange(m_IsWaiting, false))
        Find<ProcessPanelUI>()->Hide();
}
