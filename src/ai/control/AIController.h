#pragma once

#include "ai/control/AISkillData.h"
#include "engine/scene/Component.h"

class Hex;
class HexMapCreator;
class HexMapState;
class HexMapTargets;
class HexPathFind;
class IEntity;
class MatchState;

/// Plays the turns of the fighter on its object. A personality arranges the blocks below in `MyTurnRoutine`, around
/// one target and one path to it that are chosen as the turn begins.
class AIController : public Component {
public:
    /// Whether the fighter looks after its allies, which changes where skills are aimed for it.
    static bool IsSupportAI(const IEntity* entity);

protected:
    void OnCreate() override;

    virtual Routine MyTurnRoutine() = 0;
    virtual void CastSkill(const ScriptableSkill& skill, SceneObject& target);
    virtual bool IsPlaying() const { return true; }
    /// Whether this device decides the fighter's turns.
    virtual bool IsControllerHandler() const { return true; }
    virtual Ref<IEntity> ChooseTarget() const;

    /// Plays the turn from where things stand now, and ends it.
    void StartTurn();

    /// Casts what it can, then closes in and casts again if anything is left to cast, then steps out of danger.
    Routine AttackRoutine(AISkillList skills);
    /// Casts the list over and over until a pass casts nothing.
    Routine CastAllActiveRoutine(AISkillList skills);
    /// At the target that the skill's own rules choose.
    Routine CastRoutine(const ScriptableSkill* skill);
    Routine CastRoutine(const ScriptableSkill* skill, Ref<SceneObject> target);
    /// Clears an obstacle with a tile skill when there is no way to the target. Null does nothing.
    Routine CastAntiBlockRoutine(const ScriptableSkill* hexSkill);

    Routine MoveToTargetRoutine();
    Routine MoveToSafestHexRoutine();
    Routine MoveToSafetyRoutine();
    /// Null only waits.
    Routine MoveToHexRoutine(const Hex* destination);
    /// Takes no time when nothing is in flight.
    Routine WaitForActions();

    static AISkillList GetEarlySkills(AISkillList skills);
    /// Off cooldown and affordable.
    bool IsReady(const ScriptableSkill& skill) const;
    bool IsAnyAvailableSkill(const AISkillList& skills) const;
    Hex& MyHex() const;

    Ref<IEntity> m_Entity;
    Ref<MatchState> m_MatchState;
    Ref<HexMapCreator> m_MapCreator;
    Ref<HexMapState> m_MapState;
    Ref<HexMapTargets> m_Targets;

private:
    /// Which tile of the path to its target a fighter makes for.
    enum class Advance { Farthest, Safest };

    void OnTurnChanged(int onTurnId);
    void RefreshPathToTarget();
    Routine TurnRoutine();
    Routine AdvanceRoutine(Advance advance);
    Routine MoveRoutine(const Hex* destination);

    Ref<SceneObject> GetHexTarget(const ScriptableSkill& skill) const;
    Ref<SceneObject> GetEntityTarget(const ScriptableSkill& skill) const;
    bool CanBeCastedTo(const ScriptableSkill& skill, Hex& targetHex) const;
    Hex* ChooseDestination(Advance advance) const;

    Ref<HexPathFind> m_HexPathFind;
    Ref<IEntity> m_TargetEntity;
    std::vector<Hex*> m_PathToTarget;
    bool m_PathToTargetBlocked = false;
    bool m_TryCastAgain = false;
};
