/*
 * Defines the kinds of status and builds the one that a content node names. The objects are shared
 * by all holders and keep only what was read from content, so stacks, holder and remaining turns
 * come in as arguments. `StatStatus` works when stacks come and go, while the kinds with an
 * `OnTick` work when their trigger fires; the two Empty kinds do neither and only supply a text.
 * `DurationStatus` is the base of every kind here but `EmptyStatus`, and `HitpointStatus` carries
 * what damage and healing over time have in common.
 */
#include "entities/statuses/StatusClasses.h"

#include "board/grid/Hex.h"
#include "board/view/BoardOrder.h"
#include "engine/content/Content.h"
#include "engine/text/Text.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/movement/EntityPositionModifier.h"
#include "entities/statuses/Status.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "match/referee/MatchState.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>
#include <map>

namespace {

/// From the holder's feet to where its pulse starts.
constexpr Vec2 kTickEffectOffset{0, 0.4f};

std::string ForTurns(int duration) {
    return fmt::format(" for {} turns", duration);
}

// Empty text stays empty, so a kind that has nothing to say per stack doesn't show a bare " per
// stack".
std::string PerStack(const std::string& text) {
    return text.empty() ? "" : text + " per stack";
}

/// A status that must end by time.
class DurationStatus : public Status {
public:
    // `Status` takes the duration as optional and has already refused values below 1; reading it
    // again without a default makes it a required field for the kinds below.
    explicit DurationStatus(const ContentNode& node) : Status(node) { Duration = node.Get<int>("Duration"); }
};

/// A marker that other rules ask about, held until something removes it.
class EmptyStatus : public Status {
public:
    explicit EmptyStatus(const ContentNode& node) : Status(node), m_Description(node.Get<std::string>("Description")) {
        // `Status` has read any duration by now, and `StatusData::EndsWithTurn` would act on it,
        // so the marker would be taken off by time.
        if (Duration)
            node["Duration"].Fail("an EmptyStatus never ends by itself; an EmptyDurationStatus does");
    }

private:
    std::string Describe(int, int) const override { return m_Description; }

    std::string m_Description;
};

/// A marker that other rules ask about, for a number of its holder's turns.
class EmptyDurationStatus : public DurationStatus {
public:
    explicit EmptyDurationStatus(const ContentNode& node)
        : DurationStatus(node), m_Description(node.Get<std::string>("Description")) {}

private:
    std::string Describe(int, int duration) const override { return m_Description + ForTurns(duration); }

    std::string m_Description;
};

/// Changes the holder's live stats for as long as it lasts.
class StatStatus : public DurationStatus {
public:
    explicit StatStatus(const ContentNode& node)
        : DurationStatus(node), m_PerStack(node.Get<ObscuredStats>("StatsUpdatePerStack")) {
        if (m_PerStack.MaxHP != 0 || m_PerStack.MaxAP != 0 || m_PerStack.MaxMP != 0 || m_PerStack.MagicFind != 0)
            node["StatsUpdatePerStack"].Fail("a status can't change HP, AP, MP or magic find this way");
    }

    // Adding and removing must balance, or the holder keeps a changed stat after the status is
    // gone. With +2 per stack, three stacks send +2 three times; removing two sends -4 and
    // removing the last sends -2. This relies on the caller reporting only stacks that were really
    // added or taken, which is why `EntityStatuses` dispatches nothing for a stack refused at the
    // cap.
    void AddStack(IEntity& target) const override { Dispatch(target, m_PerStack, 1); }
    void RemoveStacks(IEntity& target, int stacks) const override { Dispatch(target, m_PerStack.Times(stacks), -1); }
    std::string GetStackDescription() const override { return PerStack(m_PerStack.ToOneLineIconString(false, false)); }

private:
    static void Dispatch(IEntity& target, const ObscuredStats& stats, float sign) {
        // Each stat that changes gets its own event; the zeros are left out.
        for (const StatData& stat : ObscuredStats::GetStatsData(stats)) {
            if (stat.Value != 0)
                target.GetStats()->TriggerEvent(stat.Stat, sign * stat.Value);
        }
    }

    std::string Describe(int stacks, int duration) const override {
        return m_PerStack.Times(stacks).ToOneLineIconString(false, false) + ForTurns(duration);
    }

    ObscuredStats m_PerStack;
};

/// Gives or takes AP for each stack, and MP whatever the stacks.
class DynamicStatStatus : public DurationStatus {
public:
    explicit DynamicStatStatus(const ContentNode& node)
        : DurationStatus(node), m_APPerStack(node.Get("APUpdatePerStack", 0)), m_MP(node.Get("MPUpdate", 0)) {}

    std::string GetStackDescription() const override { return PerStack(DescribeAP(1)); }

private:
    void OnTick(const TickStatus& tick) const override {
        // Only AP grows with the stacks: at -1 AP per stack and -1 MP, three stacks cost 3 AP but
        // still 1 MP. Either field may be missing from the content and then counts as 0.
        if (m_APPerStack != 0)
            tick.Target.IncreaseAP(tick.Stacks * m_APPerStack);
        if (m_MP != 0)
            tick.Target.IncreaseMP(m_MP);
    }

    std::string DescribeAP(int stacks) const {
        return m_APPerStack == 0 ? "" : SkillStringUtility::GetAPString(stacks * m_APPerStack);
    }

    std::string Describe(int stacks, int duration) const override {
        std::string text = DescribeAP(stacks);
        // The comma is needed only when there is an AP part before it.
        if (m_MP != 0)
            text += (text.empty() ? "" : ", ") + SkillStringUtility::GetMPString(m_MP);
        return text + ForTurns(duration);
    }

    int m_APPerStack;
    int m_MP;
};

/// Takes a share of the holder's AP for each stack.
class DynamicPercentageStatStatus : public DurationStatus {
public:
    explicit DynamicPercentageStatStatus(const ContentNode& node)
        : DurationStatus(node), m_Share(node.Get<float>("APUpdatePercentage")) {}

    // The share is a fraction in the content, so 0.25 is shown as 25%.
    std::string GetStackDescription() const override { return PerStack(Text::Number(m_Share * 100) + "% reduction"); }

private:
    float ShareOf(int stacks) const { return m_Share * static_cast<float>(stacks); }

    void OnTick(const TickStatus& tick) const override {
        if (m_Share == 0)
            return;
        const auto ap = static_cast<float>(tick.Target.GetCurrentAP());
        // The share is taken from the AP the holder has at this moment, and the cast drops the
        // fraction. With 0.25 per stack, two stacks and 7 AP, half is 3.5 and the holder loses 3;
        // with 1 AP it loses nothing.
        tick.Target.IncreaseAP(-static_cast<int>(ShareOf(tick.Stacks) * ap));
    }

    std::string Describe(int stacks, int duration) const override {
        return SkillStringUtility::GetAPReduceDurString(ShareOf(stacks)) + ForTurns(duration);
    }

    float m_Share;
};

/// Changes the holder's hit points once a turn, or once before each of its skills.
class HitpointStatus : public DurationStatus {
protected:
    // The sign of `changePerStack` tells harm from healing: `DOTStatus` passes its damage negated.
    // Two stacks of 3 damage change the hit points by -6, while `SizeOf` gives the texts a plain
    // 6.
    HitpointStatus(const ContentNode& node, int changePerStack) : DurationStatus(node), m_PerStack(changePerStack) {}

    int SizeOf(int stacks) const { return std::abs(stacks * m_PerStack); }

    std::string When(int duration) const {
        return (TriggerType == StatusTrigger::SkillLaunch ? " when using a skill" : "") + ForTurns(duration);
    }

private:
    void OnTick(const TickStatus& tick) const override {
        // A launch tick counts only when it comes before the skill's effect, so the tick after it
        // doesn't change the hit points a second time. Turn-start ticks arrive with `IsBefore`
        // false, so they have to be let through by their trigger.
        if (tick.Trigger == StatusTrigger::TurnStart || tick.IsBefore)
            tick.Target.GetHitpoints()->IncreaseHP(tick.Stacks * m_PerStack, DamageType::Neutral);
    }

    int m_PerStack;
};

/// Damage over time.
class DOTStatus : public HitpointStatus {
public:
    explicit DOTStatus(const ContentNode& node) : HitpointStatus(node, -node.Get<int>("DamagePerStack")) {}

    std::string GetStackDescription() const override { return PerStack(fmt::format("{} damage", SizeOf(1))); }

private:
    std::string Describe(int stacks, int duration) const override {
        return SkillStringUtility::GetBaseDamageString(DamageType::Neutral, SizeOf(stacks)) + When(duration);
    }
};

/// Healing over time.
class HealStatus : public HitpointStatus {
public:
    explicit HealStatus(const ContentNode& node) : HitpointStatus(node, node.Get<int>("HealPerStack")) {}

    std::string GetStackDescription() const override { return PerStack(Amount(1)); }

private:
    std::string Amount(int stacks) const {
        return fmt::format("{} {}", SizeOf(stacks), SpriteAssetUtility::GetStatIcon(AssetStatIcon::HP));
    }

    std::string Describe(int stacks, int duration) const override {
        return "Restore " + Amount(stacks) + When(duration);
    }
};

/// Hurts the holder's enemies nearby.
class DamageOthersStatus : public DurationStatus {
public:
    explicit DamageOthersStatus(const ContentNode& node)
        : DurationStatus(node),
          m_DamagePerStack(node.Get<int>("DamagePerStack")),
          m_DamageType(node.Get<DamageType>("DamageType")),
          m_TickAoE(node.Get<int>("TickAoE")),
          m_TickEffect(node["TickEffect"].Sprite()),
          m_TickAudio(node["TickAudio"].Sound()) {}

private:
    void OnTick(const TickStatus& tick) const override {
        const IEntity& holder = tick.Target;
        // The pulse and the sound play even if no enemy is in range. The pulse is given the same
        // number of tiles that the damage check uses.
        if (!m_TickEffect.empty()) {
            WorldEffect::Play("entities/statuses/StatusPulse.qml", holder.Object().Position() + kTickEffectOffset,
                              {{"sprite", m_TickEffect}, {"tiles", m_TickAoE}, {"z", BoardOrder::kDecals}});
        }
        GameAudio::PlaySound(m_TickAudio);

        // One hit serves for every target and names the holder as its source. It is negative
        // because it goes through `IncreaseHP`: two stacks of 5 damage make -10.
        const HpUpdate hit{-tick.Stacks * m_DamagePerStack, holder.GetId(), m_DamageType};
        for (const Ref<IEntity>& other : Find<MatchState>()->GetAliveEntities()) {
            // The edge is included, so a range of 2 reaches a fighter two tiles away. The holder
            // is at distance 0 from itself, so the range alone would not leave it or its allies
            // out; the target type has to.
            const bool isNear = Hex::GetDistance(*holder.GetHex(), *other->GetHex()) <= m_TickAoE;
            if (isNear && other->GetTargetType(holder) == TargetType::Enemy)
                other->GetHitpoints()->IncreaseHP(hit);
        }
    }

    std::string Describe(int stacks, int) const override {
        return fmt::format("At start of turn: Deal {} {} damage {} {}", stacks * m_DamagePerStack,
                           SpriteAssetUtility::GetAssetIcon(m_DamageType),
                           SpriteAssetUtility::GetStatIcon(AssetStatIcon::AoERange), m_TickAoE);
    }

    int m_DamagePerStack;
    DamageType m_DamageType;
    int m_TickAoE;
    std::string m_TickEffect;
    std::string m_TickAudio;
};

/// Throws the holder onto a random tile after each of its skills.
class TeleportStatus : public DurationStatus {
public:
    using DurationStatus::DurationStatus;

private:
    void OnTick(const TickStatus& tick) const override {
        // The throw waits for the tick after the skill's effect, so the holder is not moved before
        // the skill has worked. Turn-start ticks also carry `IsBefore` false, so this one check
        // serves both triggers.
        if (!tick.IsBefore)
            EntityPositionModifier::RandomizeEntityPosition(tick.Target);
    }

    std::string Describe(int, int duration) const override {
        // Said of every trigger, "when using any skill" would be plainly wrong for a status that throws its holder at
        // the start of each turn.
        const char* moment = TriggerType == StatusTrigger::SkillLaunch ? "when using any skill" : "at start of turn";
        return fmt::format("Teleport to a random tile {}{}", moment, ForTurns(duration));
    }
};

// Gives each class's constructor the signature of `ReadStatus`, so that all of them fit in one
// table as plain function pointers.
template <typename Class>
std::unique_ptr<const Status> Make(const ContentNode& node) {
    return std::make_unique<Class>(node);
}

} // namespace

std::unique_ptr<const Status> ReadStatus(const ContentNode& node) {
    // Built on the first call and kept. A new kind of status needs an entry here under the name
    // that the content uses in "Class".
    static const std::map<std::string, decltype(&ReadStatus)> classes = {
        {"EmptyStatus", Make<EmptyStatus>},
        {"EmptyDurationStatus", Make<EmptyDurationStatus>},
        {"StatStatus", Make<StatStatus>},
        {"DynamicStatStatus", Make<DynamicStatStatus>},
        {"DynamicPercentageStatStatus", Make<DynamicPercentageStatStatus>},
        {"DOTStatus", Make<DOTStatus>},
        {"HealStatus", Make<HealStatus>},
        {"DamageOthersStatus", Make<DamageOthersStatus>},
        {"TeleportStatus", Make<TeleportStatus>},
    };
    const auto found = classes.find(node.Get<std::string>("Class"));
    // `Fail` must not return here, since the next step uses `found` as a real entry.
    if (found == classes.end())
        node["Class"].Fail("there is no such class of status");
    return found->second(node);
}
