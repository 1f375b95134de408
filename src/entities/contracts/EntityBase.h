#pragma once

#include "entities/contracts/IEntity.h"

/// The bookkeeping of every fighter: id, team, tile, AP and MP. It answers as a fighter that no player controls.
/// Changes are applied at once; a networked fighter sends them instead, and calls this class when they come back.
class EntityBase : public IEntity {
public:
    EntityBase(const EntityTemplate& source, int maxAP, int maxMP);

    int GetId() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    int GetTeamID() const override { return m_TeamId; }
    void SetTeam(int team) override;
    /// A player's fighter acts for itself.
    int GetOwnerId() const override { return GetId(); }
    TargetType GetTargetType(const IEntity& requester) const override;
    TargetType GetTargetType(int requesterTeam) const override;

    bool IsAlive() const override;
    bool IsPlayer() const override { return false; }
    bool IsMainPlayer() const override { return false; }
    bool IsPetController() const override { return false; }
    bool IsMine() const override { return false; }
    bool MustKill() const override { return m_MustKill; }
    void SetMustKill(bool mustKill) override { m_MustKill = mustKill; }
    EntityType GetEntityType() const override { return EntityType::Basic; }

    std::vector<CompanionData> GetCompanions() const override;
    std::string GetInfoString() const override { return {}; }
    std::vector<SpeechData> GetSpeeches() const override { return {}; }

    const std::string& GetHexId() const override;
    Hex* GetHex() const override { return m_Hex; }
    bool IsOnHex(const Hex& hex) const override { return &hex == m_Hex; }
    void SetHex(Hex* hex) override;

    int GetMaxAP() const override { return m_AP.Max; }
    int GetMaxMP() const override { return m_MP.Max; }
    int GetCurrentAP() const override { return m_AP.Current; }
    int GetCurrentMP() const override { return m_MP.Current; }
    void SetAP(int ap) override;
    void SetMP(int mp) override;
    void IncreaseAP(int increase) override;
    void IncreaseMP(int increase) override;
    void IncreaseMaxAP(int amount) override;
    void IncreaseMaxMP(int amount) override;
    void RefreshAttributes() override;

    const EntityTemplate& GetTemplate() const override { return m_Template; }

protected:
    /// An override must call this.
    void OnCreate() override;
    /// Runs when the team has been stored, before `OnTeamSet` is raised.
    virtual void OnTeamAssigned(int /*team*/) {}
    /// The fighter's own turn is ending: it refills.
    virtual void OnOwnTurnEnds() { RefreshAttributes(); }
    /// True when a change of a maximum reports the previous maximum rather than the previous current value.
    virtual bool ReportsPreviousMax() const { return false; }

private:
    struct Points {
        int Max = 0;
        int Current = 0;
    };

    void Store(Points& points, int value, const Event<IEntity&, int, int>& changed);
    void IncreaseMax(Points& points, int amount, const Event<IEntity&, int, int>& changed);

    const EntityTemplate& m_Template;
    int m_Id = 0;
    int m_TeamId = 0;
    bool m_MustKill = false;
    Hex* m_Hex = nullptr;
    Points m_AP;
    Points m_MP;
};
