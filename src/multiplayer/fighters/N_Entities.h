#pragma once

#include "ai/entity/AIEntity.h"
#include "entities/player/PlayerEntity.h"

class NetworkView;
struct DuelEvent;

/// A kind of fighter in an online duel: its AP, MP and tile change when the room says so, and only its owner refills
/// it.
template <typename Entity>
class Networked : public Entity {
public:
    using Entity::Entity;

    bool IsMine() const override;

    void SetHex(Hex* hex) override;
    void SetAP(int ap) override;
    void SetMP(int mp) override;
    void IncreaseAP(int increase) override;
    void IncreaseMP(int increase) override;
    void IncreaseMaxAP(int amount) override;
    void IncreaseMaxMP(int amount) override;

protected:
    void OnCreate() override;
    NetworkView& View() const;

private:
    void OnOwnTurnEnds() override;
    void OnSetHex(const DuelEvent& event);
};

/// A player's hero in an online duel. Its id is its owner's actor number and its team that number less one, given by
/// the spawner; nothing changes them later. Its target type is told by id and team for every requester, since an
/// answer of the relation to this client's own hero would judge an opponent's cast at this hero a cast at itself.
class N_Player : public Networked<PlayerEntity> {
public:
    using Networked::Networked;

    std::string GetName() const override;
    /// Only its owner knows them.
    std::vector<const ScriptableSkill*> GetSkills() const override;
    std::vector<CompanionData> GetCompanions() const override;
    void SetId(int id) override;
    void SetTeam(int team) override;
    void SetMustKill(bool mustKill) override;

protected:
    bool ReportsPreviousMax() const override { return true; }

private:
    void OnStart() override;
};

/// A summon in an online duel. Only its owner's copy has an `AIController`. Its owner says its id, team and whether
/// it must be killed; the id changes at once, the others when they arrive.
class N_AIEntity : public Networked<AIEntity> {
public:
    using Networked::Networked;

    void SetId(int id) override;
    void SetTeam(int team) override;
    void SetMustKill(bool mustKill) override;
    EntityType GetEntityType() const override { return EntityType::Basic; }

protected:
    /// Seen from this client's own fighter: nothing changes on a client that has none left.
    std::optional<int> GetTeamLayer(int team) const override;
    bool ReportsPreviousMax() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override {}
};
