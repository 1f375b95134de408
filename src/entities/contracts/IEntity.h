#pragma once

#include "engine/scene/Component.h"
#include "entities/contracts/SpeechData.h"

class EntityFigure;
class EntityTemplate;
class Hex;
class IEntityHitpoints;
class IEntityMovement;
class IEntityStats;
class IEntityStatuses;
class ISkillLauncher;
class ScriptableSkill;
struct CompanionData;
enum class TargetType;

enum class EntityType { Basic, Boss };

/// A fighter of a match, and the way to its other components, which share its object and its lifetime.
class IEntity : public Component {
public:
    /// The fighter, the previous value and the new one; raised also when they are equal.
    Event<IEntity&, int, int> OnMPChanged;
    Event<IEntity&, int, int> OnAPChanged;
    /// The previous hex id, empty at the first placement, and the new one.
    Event<const std::string&, const std::string&> OnHexSet;
    Event<int> OnTeamSet;

    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    virtual std::string GetName() const = 0;
    virtual int GetTeamID() const = 0;
    virtual void SetTeam(int team) = 0;
    /// The fighter on whose side this one acts.
    virtual int GetOwnerId() const = 0;
    /// How `requester` sees this fighter: `Self`, `Ally` or `Enemy`.
    virtual TargetType GetTargetType(const IEntity& requester) const = 0;
    virtual TargetType GetTargetType(int requesterTeam) const = 0;

    virtual bool IsAlive() const = 0;
    /// A hero or one of its companions.
    virtual bool IsPlayer() const = 0;
    virtual bool IsMainPlayer() const = 0;
    virtual bool IsPetController() const = 0;
    /// Controlled from this device.
    virtual bool IsMine() const = 0;
    /// Counts for the end of the match.
    virtual bool MustKill() const = 0;
    virtual void SetMustKill(bool mustKill) = 0;
    virtual EntityType GetEntityType() const = 0;

    virtual std::vector<const ScriptableSkill*> GetSkills() const = 0;
    virtual std::vector<CompanionData> GetCompanions() const = 0;
    virtual std::string GetInfoString() const = 0;
    virtual std::vector<SpeechData> GetSpeeches() const = 0;

    virtual const std::string& GetHexId() const = 0;
    /// Null before the first placement.
    virtual Hex* GetHex() const = 0;
    virtual bool IsOnHex(const Hex& hex) const = 0;
    /// Leaves the old tile and takes the new one with its stats; the figure stays put. Null only frees the old tile.
    virtual void SetHex(Hex* hex) = 0;

    // AP and MP never fall below zero, and may exceed their maximum. A change of the maximum refills.
    virtual int GetMaxAP() const = 0;
    virtual int GetMaxMP() const = 0;
    virtual int GetCurrentAP() const = 0;
    virtual int GetCurrentMP() const = 0;
    virtual void SetAP(int ap) = 0;
    virtual void SetMP(int mp) = 0;
    virtual void IncreaseAP(int increase) = 0;
    virtual void IncreaseMP(int increase) = 0;
    virtual void IncreaseMaxAP(int amount) = 0;
    virtual void IncreaseMaxMP(int amount) = 0;
    /// Refills AP, then MP.
    virtual void RefreshAttributes() = 0;

    virtual const EntityTemplate& GetTemplate() const = 0;

    Ref<IEntityMovement> GetMovement() const;
    Ref<ISkillLauncher> GetLauncher() const;
    Ref<IEntityStats> GetStats() const;
    Ref<IEntityHitpoints> GetHitpoints() const;
    Ref<IEntityStatuses> GetStatuses() const;
    Ref<EntityFigure> GetFigure() const;

    /// The portrait, as a sprite.
    std::string GetHeadSprite() const;
    /// The top of the figure, in the world.
    Vec2 GetHighestPosition() const;
};
