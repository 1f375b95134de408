/*
 * Carries a cast from the owner's decision to its display on both clients. LaunchSkill pays,
 * decides targets and critical, and sends the result; Play runs when the event comes back and uses
 * those decisions rather than making its own. Casts at an entity and casts at a tile travel as two
 * different events, which OnCreate reads into the same Play call. Announce is called with true
 * before the sending and with false after the owner has launched the effects.
 */
#include "multiplayer/fighters/N_SkillLauncher.h"

#include "board/grid/Hex.h"
#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "multiplayer/match/NetworkView.h"
#include "skills/ScriptableSkill.h"
#include "skills/SkillCatalog.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/launch/SkillActions.h"

#include <charconv>

namespace {

using enum RealtimeEvent;

// Ids that are not whole integers are logged and left out, so the result can be shorter than the
// input. The end check refuses text with a tail, such as "12a", which from_chars alone would read
// as 12.
std::vector<int> ParseEntityIds(const std::vector<std::string>& ids) {
    std::vector<int> parsed;
    for (const std::string& id : ids) {
        int value = 0;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
        if (error == std::errc() && end == id.data() + id.size())
            parsed.push_back(value);
        else
            Log::Info("[SkillLauncher] Couldn't parse id: {}", id);
    }
    return parsed;
}

// The way back from ParseEntityIds, so that Play can take text ids from either event.
std::vector<std::string> ToTexts(const std::vector<int>& ids) {
    std::vector<std::string> texts;
    for (const int id : ids)
        texts.push_back(std::to_string(id));
    return texts;
}

} // namespace

void N_SkillLauncher::OnCreate() {
    NetworkView& view = *Get<NetworkView>();
    view.On(SkillLaunched).Subscribe(this, [this](const DuelEvent& event) {
        // The whole record is the event's single item. A cast sent in round 3 that arrives when
        // the referee counts 4 is dropped below.
        const RealtimeEvents::EntityCast cast = RealtimeEvents::EntityCast::Read(event[0].List());
        // A cast that arrives after its round has ended is played by no client.
        if (cast.Round != Find<MatchState>()->Round())
            return Log::Warning("[N_SkillLauncher] EventSkillLaunched: Wrong round");
        Play(cast.SkillId, std::to_string(cast.MainTargetId), ToTexts(cast.TargetIds), cast.IsCritical);
    });
    view.On(HexSkillLaunched).Subscribe(this, [this](const DuelEvent& event) {
        // Tile casts hold the tile id first and the skill id second, and carry no round, so none
        // is checked here.
        Play(event[1].Int(), event[0].Text(), event[2].ListOf<std::string>(), event[3].Bool());
    });
}

void N_SkillLauncher::LaunchSkill(const ScriptableSkill& skill, SceneObject& target) {
    Pay(skill);
    // The turn is held from here, for those who hear of the cast before it is sent, until the room's hold of the sent
    // cast takes over, which lasts until it comes back.
    const ActionHold hold(*Find<MatchState>(), SyncedAction::AbilityLaunch);
    // Targets and critical are settled once, here, and sent along, so that both clients play the
    // same outcome.
    const SkillLaunchData cast = Decide(skill, target);
    Announce(cast, true);

    NetworkView& view = *Get<NetworkView>();
    // A tile skill goes by its tile even when the target object holds an entity. Any other skill
    // whose target has no entity takes the tile event too.
    const Ref<IEntity> aimedAt = skill.IsTileSkill() ? nullptr : target.Get<IEntity>();
    if (!aimedAt)
        return view.Raise(HexSkillLaunched, {HexOf(target)->GetID(), skill.ID, cast.TargetIds, cast.IsCritical});

    const IEntity& caster = *Get<IEntity>();
    const RealtimeEvents::EntityCast sent{.MainTargetId = aimedAt->GetId(),
                                          .SkillId = skill.ID,
                                          .TargetIds = ParseEntityIds(cast.TargetIds),
                                          .IsCritical = cast.IsCritical,
                                          .Damage = SkillDamageExtensions::GetDamage(caster, skill),
                                          .APCost = skill.APCost,
                                          .MainType = static_cast<int>(skill.MainType),
                                          .Range = static_cast<int>(skill.Range),
                                          .AreaRange = skill.AoeRange,
                                          .UsesFogOfWar = skill.UseFoW,
                                          .CasterAP = caster.GetCurrentAP(),
                                          .Round = Find<MatchState>()->Round()};
    // The parentheses build a list of one item, the written record, which is what the handler
    // reads as event[0].
    view.Raise(SkillLaunched, RoomValues(1, sent.Write()));
}

// Gives null when the target has no entity, or for a tile skill when neither it nor a parent holds
// a tile, so callers must test the result.
Hex* N_SkillLauncher::GetSourceHex(const ScriptableSkill& skill, const SceneObject& target) {
    if (!skill.IsTileSkill()) {
        const Ref<IEntity> entity = target.Get<IEntity>();
        return entity ? entity->GetHex() : nullptr;
    }
    const Ref<HexComponent> tile = target.GetInParent<HexComponent>();
    return tile ? &tile->GetHex() : nullptr;
}

bool N_SkillLauncher::CanLaunchSkill(const ScriptableSkill& skill, const Hex& source, const Hex& target) const {
    // Range is tested first, and blocking is looked up just for skills with UseFoW set.
    return HexMapState::IsSkillInRange(skill, source, target, skill.GetRangeInt(*Get<IEntity>())) &&
           (!skill.UseFoW || !Find<HexMapState>()->IsBlocked(source, target));
}

void N_SkillLauncher::Play(int skillId, const std::string& targetId, const std::vector<std::string>& targetIds,
                           bool isCritical) {
    const ScriptableSkill* skill = SkillCatalog::Instance().Find(skillId);
    // An unknown skill also gives a null target, so the one test below covers both.
    const Ref<SceneObject> target = skill ? SkillActions::FindTarget(*skill, targetId) : nullptr;
    if (!target)
        return Log::Warning("[N_SkillLauncher] Skipped a cast whose skill or target is not there");

    const bool isMine = Get<NetworkView>()->IsMine();
    // The target list starts empty and takes in only the targets still found here, so the closing
    // Announce names those that the skill was really launched on.
    SkillLaunchData cast{
        .IsCritical = isCritical, .Caster = &Object(), .Target = target, .Skill = skill, .TargetIds = {}};
    TurnTowards(*target);
    skill->CasterLaunch(Object(), isMine);
    PlayAttack();
    for (const std::string& id : targetIds) {
        // Targets are looked up again one by one, as one may have gone since the cast was decided;
        // it is skipped and the rest still play.
        const SkillLaunch launch{&Object(), SkillActions::FindTarget(*skill, id), cast.IsCritical};
        if (!launch.Target) {
            Log::Warning("[N_SkillLauncher] Cannot launch skill since target is null");
            continue;
        }
        cast.TargetIds.push_back(id);
        skill->ClientLaunch(*target, launch);
        // Both clients run ClientLaunch, but ServerLaunch runs on the owner's client alone, or the
        // effects of one cast would be launched twice.
        if (isMine)
            skill->ServerLaunch(launch);
    }
    if (isMine)
        Announce(cast, false);
}
