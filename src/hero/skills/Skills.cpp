/*
 * Keeps the unlocked skills and the selection drawn from them, and rolls new ones. Login rebuilds
 * the unlocked list first, then the selection, then hands out the starting skills where they are
 * due. Every addition to the selection goes through TrySelect, which admits only enabled, unlocked
 * skills. Selections are stored per slot on the device and also passed to the player data saver,
 * while unlocks go to the backend unless the caller says they are already there.
 */
#include "hero/skills/Skills.h"

#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ranges.h"
#include "engine/platform/Prefs.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/StartingSkills.h"
#include "modes/adventure/Adventure.h"
#include "multiplayer/feed/EventFeed.h"
#include "rewards/obtainables/RewardUtility.h"
#include "rewards/obtainables/UnlockItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerDataSaver.h"
#include "skills/SkillCatalog.h"
#include "skills/damage/DamageProgressiveSkill.h"
#include "tutorial/menu/MainMenuTutorials.h"

namespace {

// Takes the list by value, so the filtering never touches the caller's own.
template <typename Predicate>
Skills::List Where(Skills::List skills, Predicate keep) {
    std::erase_if(skills, [&](const ScriptableSkill* skill) { return !keep(*skill); });
    return skills;
}

// False for an unknown id, for a skill that is not a hero's and for a disabled one.
bool IsCollectable(int id) {
    const ScriptableSkill* skill = Skills::GetSkill(id);
    return skill && !skill->IsDisabled;
}

std::string GetNewKey(int id) {
    return "new_" + std::to_string(id);
}

} // namespace

void Skills::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Skills::OnAuthenticated);
}

void Skills::OnAuthenticated() {
    const auto unlocked = Find<BackendAuthentication>()->Info().FindUserData(GameStatics::KEY_UNLOCKED_SKILLS);
    // Cleared first, so that a second login does not keep the previous account's skills.
    m_UnlockedSkillsData.clear();
    for (const int id : GameStatics::ParseIds(unlocked.value_or(""))) {
        // IsLocked reads the list being filled, which drops repeats: ids 3, 3, 5 give 3, 5.
        if (IsCollectable(id) && IsLocked(id))
            m_UnlockedSkillsData.push_back(id);
    }
    // Must follow the loop above, because TrySelect refuses skills not yet in the unlocked list.
    // GiveBaseSkills comes last, as it looks at both lists.
    LoadSelection();
    GiveBaseSkills();
}

/// This device's selection wins; the backend's copy is for a new device.
void Skills::LoadSelection() {
    SelectedSkillIds.clear();
    for (int slot = 0; slot < GameConfigurations::MaxSkills; ++slot) {
        const int id = Prefs::GetInt(GetSlotKey(slot), -1);
        // A slot is wiped only when its id is a hero's skill that is now locked or disabled. An
        // empty slot, or an id the catalogue does not know, is left as it is.
        if (GetSkill(id) && !TrySelect(id))
            Prefs::Delete(GetSlotKey(slot));
    }
    OnSelectedSkillsUpdated.Raise();
    // The server's copy restores a selection quietly, and is not written back to the preferences.
    if (SelectedSkillIds.empty()) {
        const auto stored = Find<BackendAuthentication>()->Info().FindReadOnlyData(GameStatics::KEY_ACTIVE_SKILLS);
        for (const int id : GameStatics::ParseIds(stored.value_or("")))
            TrySelect(id);
    }
}

// Two cases lead here to a starting selection. A player with no skills gets the starting ones
// unlocked and selected; one who has skills but no selection gets them selected only while both
// the first level and the skill tutorial are still to be done.
void Skills::GiveBaseSkills() {
    const std::vector<int>& starting = StartingSkills::Instance().Ids;
    if (m_UnlockedSkillsData.empty()) {
        for (const int id : starting) {
            // The list was empty a moment ago, so this catches only an id repeated in the starting
            // list.
            if (IsUnlocked(id))
                Log::Info("[Skills] skill {} is already unlocked", id);
            else
                m_UnlockedSkillsData.push_back(id);
        }
        Find<BackendAPI>()->CloudUnlockSkills(starting);
        // Comes after the ids joined the unlocked list; before that, TrySelect would turn each of
        // them down.
        SelectSkills(starting);
    } else if (SelectedSkillIds.empty() && !Find<Adventure>()->IsFirstLevelCompleted() &&
               !MainMenuTutorials::IsSkillTutorialDone()) {
        SelectSkills(starting);
    }
}

const ScriptableSkill* Skills::GetSkill(int id) {
    // The catalogue also holds skills with other owners, which count as unknown here.
    const ScriptableSkill* skill = SkillCatalog::Instance().Find(id);
    return skill && skill->Owner == SkillOwner::Hero ? skill : nullptr;
}

Skills::List Skills::GetActiveSkills() {
    return Where(SkillCatalog::Instance().HeroSkills(), [](const auto& skill) { return !skill.IsDisabled; });
}

Skills::List Skills::SelectedSkills() const {
    List skills;
    for (const int id : SelectedSkillIds)
        skills.push_back(GetSkill(id));
    return skills;
}

Skills::List Skills::GetUnlockedSkills() const {
    return Where(GetActiveSkills(), [this](const auto& skill) { return IsUnlocked(skill.ID); });
}

bool Skills::IsUnlocked(int id) const {
    return Contains(m_UnlockedSkillsData, id);
}

bool Skills::IsSelected(int id) const {
    return Contains(SelectedSkillIds, id);
}

bool Skills::IsAllUnlocked() const {
    // Comparing sizes is enough, since the unlocked list is filtered from the active one. Disabled
    // skills count on neither side.
    return GetUnlockedSkills().size() == GetActiveSkills().size();
}

bool Skills::IsNewSkill(int id) const {
    return IsUnlocked(id) && Prefs::Has(GetNewKey(id));
}

Skills::List Skills::GetNewSkills() {
    return Where(SkillCatalog::Instance().HeroSkills(),
                 [](const auto& skill) { return Prefs::Has(GetNewKey(skill.ID)); });
}

bool Skills::HasNewSkill() const {
    return std::ranges::any_of(m_UnlockedSkillsData, [this](int id) { return IsNewSkill(id); });
}

void Skills::SetSkillNew(int id, bool isNew) {
    isNew ? Prefs::SetInt(GetNewKey(id), 1) : Prefs::Delete(GetNewKey(id));
}

// True means that the player may use the skill, not that it was added: one already selected, or
// one that finds the selection full, also gives true.
bool Skills::TrySelect(int id) {
    if (!IsCollectable(id) || IsLocked(id))
        return false;
    if (!IsSelected(id) && std::ssize(SelectedSkillIds) < GameConfigurations::MaxSkills)
        SelectedSkillIds.push_back(id);
    return true;
}

// The ids come as a copy, so a caller may pass SelectedSkillIds itself and still have them after
// the clear.
void Skills::SelectSkills(std::vector<int> ids) {
    SelectedSkillIds.clear();
    for (const int id : ids)
        TrySelect(id);
    SaveSelection();
    OnSelectedSkillsUpdated.Raise();
}

void Skills::SelectSkill(int id, bool save, bool triggerAction) {
    TrySelect(id);
    if (save)
        SaveSelection();
    if (triggerAction)
        OnSelectedSkillsUpdated.Raise();
}

void Skills::RemoveSelectedSkill(int id, bool save) {
    std::erase(SelectedSkillIds, id);
    if (save)
        SaveSelection();
    OnSelectedSkillsUpdated.Raise();
}

void Skills::SaveSelection() {
    // Goes through every slot, not just the filled ones: when three skills shrink to two, slot 2
    // is deleted, or the next login would bring the third back.
    for (int slot = 0; slot < GameConfigurations::MaxSkills; ++slot) {
        if (slot < std::ssize(SelectedSkillIds))
            Prefs::SetInt(GetSlotKey(slot), SelectedSkillIds[slot]);
        else
            Prefs::Delete(GetSlotKey(slot));
    }
    Find<PlayerDataSaver>()->AddSaveData(GameStatics::KEY_ACTIVE_SKILLS, GameStatics::FormatIds(SelectedSkillIds));
}

std::string Skills::GetSlotKey(int slot) const {
    // The player id in the key keeps the selections of several accounts on one device apart.
    return Find<BackendAuthentication>()->GetPlayerId() + "_skill_" + std::to_string(slot);
}

bool Skills::UnlockSkill(const ScriptableSkill& skill, bool sendEvent) {
    if (IsUnlocked(skill.ID))
        return false;
    UnlockSkills({skill.ID});
    if (sendEvent)
        SendSkillUnlockedEvent(skill);
    return true;
}

void Skills::UnlockSkills(const std::vector<int>& ids, bool save) {
    // Sends all the ids, including those already unlocked; the loop below skips these, so they get
    // no second "new" mark or event.
    if (save)
        Find<BackendAPI>()->CloudUnlockSkills(ids);
    for (const int id : ids) {
        if (IsUnlocked(id))
            continue;
        SetSkillNew(id, true);
        // Added before the event is handed over, so a listener already finds the skill unlocked.
        m_UnlockedSkillsData.push_back(id);
        Find<BackendAPI>()->WhenAgreed({this, [this, id] { OnSkillUnlocked.Raise(id); }});
    }
}

void Skills::ObtainSkillItems(const Obtainables& items) {
    const std::vector<int> ids = RewardUtility::GetSkillIds(items);
    if (ids.empty())
        return;
    // Reads the last id, which the check for an empty list above makes possible.
    SendSkillUnlockedEvent(SkillCatalog::Instance().Get(ids.back()));
    UnlockSkills(ids);
}

void Skills::SendSkillUnlockedEvent(const ScriptableSkill& skill) {
    EventFeed::Announce(" unlocked skill ", skill.Name, skill.Rarity, {}, EventFeed::Unheard::Drop);
}

Obtainable Skills::RollReward(Rarity rarity, const Obtainables& rolledRewards, bool rollShards) const {
    // Skills rolled earlier in the same batch are still locked, so they must be excluded by id or
    // one reward could hold the same skill twice.
    const std::vector<int> rolled = RewardUtility::GetSkillIds(rolledRewards);
    const List candidates = Where(GetActiveSkills(), [&](const auto& skill) {
        return skill.Rarity == rarity && IsLocked(skill.ID) && !Contains(rolled, skill.ID);
    });
    if (!candidates.empty())
        return std::make_shared<ObtainableSkillItem>(*Dice().Pick(candidates));
    return rollShards ? Find<SkillShards>()->GetShardItem(rarity) : nullptr;
}

Skills::List Skills::GetRandomSkills(int amount, const List& bannedSkills) {
    List shuffled = SkillCatalog::Instance().HeroSkills();
    Dice().Shuffle(shuffled);
    List drawn;
    bool hasMetObjectHitter = false;
    for (const ScriptableSkill* skill : shuffled) {
        if (std::ssize(drawn) >= amount)
            break;
        // Skipped before the flag below is touched, so a progressive skill does not count as one
        // that hits objects.
        if (skill->As<DamageProgressiveSkill>())
            continue;
        hasMetObjectHitter |= skill->CanHitObjects();
        // With an amount of 4 and three drawn, skills are passed over as long as the shuffle has
        // shown none that can hit objects. If none turns up, three come back.
        const bool isPlaceReserved = !hasMetObjectHitter && std::ssize(drawn) == amount - 1;
        if (!skill->IsDisabled && !isPlaceReserved && !Contains(bannedSkills, skill))
            drawn.push_back(skill);
    }
    return drawn;
}

const ScriptableSkill* Skills::GetRandomLockedSkill(const std::vector<Rarity>& rarities) const {
    const List candidates = Where(
        GetActiveSkills(), [&](const auto& skill) { return IsLocked(skill.ID) && Contains(rarities, skill.Rarity); });
    // An empty list of rarities matches nothing and so gives null.
    return candidates.empty() ? nullptr : Dice().Pick(candidates);
}

Held Skills::Keep() {
    return KeepValue(this, &Skills::m_UnlockedSkillsData, [](Skills& self) { self.OnSelectedSkillsUpdated.Raise(); });
}
