#pragma once

#include "ai/entity/AIEntityTemplate.h"
#include "entities/contracts/EntityBase.h"

#include <optional>

/// A fighter of the computer's: an enemy, a boss, a summon or a bot. An `AIController` beside it plays its turns.
class AIEntity : public EntityBase {
public:
    explicit AIEntity(const AIEntityTemplate& source) : EntityBase(source, source.MaxAP, source.MaxMP) {}

    const AIEntityTemplate& GetTemplate() const override;
    std::string GetName() const override { return GetTemplate().Name; }
    EntityType GetEntityType() const override { return GetTemplate().Type; }
    std::string GetInfoString() const override { return GetTemplate().InfoString; }
    std::vector<SpeechData> GetSpeeches() const override { return GetTemplate().Speeches; }
    std::vector<const ScriptableSkill*> GetSkills() const override;
    /// The living player of its team, or itself on the computer's side.
    int GetOwnerId() const override { return m_OwnerId; }

protected:
    void OnTeamAssigned(int team) override;
    /// The object layer of a fighter of that team; none keeps the present one.
    virtual std::optional<int> GetTeamLayer(int team) const;

private:
    void OnStart() override { RefreshAttributes(); }

    int m_OwnerId = 0;
};
