#pragma once

#include "engine/scene/Component.h"
#include "foundation/backkey/IBackKeyBlocker.h"

class ScriptableSkill;
enum class CharacterUICategory;

/// Teaches the menus with a pointing finger: the way into the first battle, selecting a skill and wearing an item.
class MainMenuTutorials : public Component, public IBackKeyBlocker {
public:
    /// A player with more skills than this is past the skill tutorial, done or not.
    static constexpr int kTutorialSkillCount = 5;
    /// The skill that the first stage gives, and the skill tutorial selects.
    static constexpr int AmbushHexSkillId = 17;

    static bool IsPassivesTutorialDone();
    static bool IsPetsTutorialDone();
    static bool IsSkinsTutorialDone();
    static bool IsEggObtainedTutorialDone();
    static bool HasObtainedFirstEgg();
    static bool HasTooManySkills();
    static bool IsSkillTutorialDone();
    static bool IsEquipmentTutorialDone();
    static bool ShouldStartSkillTutorial();

    bool IsTutorialActive() const { return m_Lesson != Lesson::None; }
    /// The skills page's help, which closes with the hero menu.
    void OpenSkillHelpClick(bool open);
    bool BlocksBackKey() const override { return IsTutorialActive(); }

private:
    enum class Lesson { None, Skill, Equipment };

    void OnCreate() override;
    void OnRegionOpened(bool isOpen);
    void PointAtFirstBattle(bool isRegionOpen);
    void BeginLesson(Lesson lesson);
    void CompleteLesson(std::string_view key);
    void EndLesson();

    void OnHeroMenuOpened(bool isOpen);
    void OnCategoryOpened(CharacterUICategory category);
    void OnShowSkillDetails(const ScriptableSkill* skill);
    void OnSkillSelected(const ScriptableSkill& skill, bool isSelected);
    void PointAtFirstItem();
    void PointAtTaughtSkill();
    /// Whether that lesson runs, and the player has yet to do what it teaches.
    bool IsTeaching(Lesson lesson) const { return m_Lesson == lesson && !m_IsLearned; }

    Lesson m_Lesson = Lesson::None;
    bool m_IsLearned = false;
};
