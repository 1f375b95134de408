#pragma once

#include "entities/contracts/EntityBase.h"

/// The player's hero in a match on this device alone.
class PlayerEntity : public EntityBase {
public:
    using EntityBase::EntityBase;

    std::string GetName() const override;
    bool IsPlayer() const override { return true; }
    bool IsMainPlayer() const override { return true; }
    bool IsPetController() const override { return true; }
    bool IsMine() const override { return true; }
    bool MustKill() const override { return true; }

    std::vector<const ScriptableSkill*> GetSkills() const override;
    std::vector<CompanionData> GetCompanions() const override;

protected:
    /// The first side is the player's own, any other the enemy's.
    void OnTeamAssigned(int team) override;
};

/// The hero of a draft run, whose skills the run adds and removes.
class PlayerEntityDraft : public PlayerEntity {
public:
    std::vector<const ScriptableSkill*> Skills;

    using PlayerEntity::PlayerEntity;

    std::vector<const ScriptableSkill*> GetSkills() const override { return Skills; }
};

/// A hero with a fixed list of skills, and no pet. It goes by the player's name unless given one.
class PlayerEntitySkilled : public PlayerEntity {
public:
    PlayerEntitySkilled(const EntityTemplate& source, int maxAP, int maxMP, std::vector<const ScriptableSkill*> skills,
                        std::string name);

    std::string GetName() const override { return m_Name.empty() ? PlayerEntity::GetName() : m_Name; }
    bool IsPetController() const override { return false; }
    std::vector<const ScriptableSkill*> GetSkills() const override { return m_Skills; }

private:
    std::vector<const ScriptableSkill*> m_Skills;
    std::string m_Name;
};
