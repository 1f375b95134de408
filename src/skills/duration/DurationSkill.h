#pragma once

#include "skills/ScriptableSkill.h"

enum class Stat;

/// A skill that announces a lasting effect. It keeps no record and never ticks: what recurs is done by the statuses
/// that it lays, and a change of stats stays until the match ends. Its subclasses differ mostly in what their
/// constructors say of the effect.
class DurationSkill : public ScriptableSkill {
public:
    /// Above this the effect is described as having no end.
    static constexpr int kLongestDuration = 1000;

    /// The rounds that the description announces.
    int Duration = 0;

    explicit DurationSkill(const ContentNode& node);

    DetailPieces GetDetailsPieces(const IEntity* caster) const override;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override;
    void OnClientLaunch(const SkillLaunch& launch) const override;
    /// A change of stats comes ahead of the lasting visual, unless the kind asks otherwise; a hit or a heal after it.
    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override;
    /// Everything after the duration line stands under it.
    int GetDetailIntentIndex() const override { return GetLeadPiece(nullptr).empty() ? 1 : 2; }

    /// What happens at once, said ahead of the duration line; empty for nothing.
    virtual std::string GetLeadPiece(const IEntity*) const { return {}; }
    void CreatePersistentEffect(SceneObject& target) const;

    /// Adds a line under the duration line.
    void Announce(std::string piece) { m_EffectPieces.push_back(std::move(piece)); }
    // Each adds a change of the target's stats to the launch, and all but the first its line to the description.
    void ChangeStat(Stat stat, float amount) { m_StatChanges.emplace_back(stat, amount); }
    void ChangeDamage(DamageType type, float fraction);
    void ChangeHealing(int amount);
    void ChangeRange(int amount);
    void ShowEffectBeforeChange() { m_EffectBeforeChange = true; }

private:
    SkillEffect m_PersistentEffect;
    DetailPieces m_EffectPieces;
    std::vector<std::pair<Stat, float>> m_StatChanges;
    bool m_EffectBeforeChange = false;
};
