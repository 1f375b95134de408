#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "entities/contracts/SpeechData.h"
#include "skills/SkillEnums.h"

class IEntity;

/// One step of a story, spoken by a fighter.
struct StorySpeech {
    /// Who speaks, as the player's hero sees them.
    TargetType Target = TargetType::Self;
    /// Which of the enemies; the first when there are fewer.
    int EnemyIndex = 0;
    /// In the string table.
    std::string Key;
    int Step = 1;
    int Steps = 1;
};

/// What fighters say: the computer's barks in battle, hints, and the steps of a story.
class MatchEntitySpeech : public Component {
public:
    static constexpr float TriggerChance = 0.2f;

    /// The player wants the story's next step, or no more of it.
    Event<> OnStoryContinued;
    Event<> OnStorySkipped;

    /// A bubble beside the fighter. False when there is no text, or no room because it stands in the top row.
    bool ShowSpeechItem(const IEntity& entity, const std::string& text, float duration);

    /// Stays until the next step or `HideStory`. False when there is no speaker or no text, which ends a story.
    bool ShowStorySpeechItem(const StorySpeech& step);
    void HideStory() { m_StoryView.Hide(); }
    /// Null when there is none.
    static Ref<IEntity> GetStorySpeechTarget(const StorySpeech& step);

private:
    /// `drop` is how far below the fighter's world canvas it sits.
    bool ShowBubble(const IEntity& entity, const std::string& text, float duration, float drop);
    void OnCreate() override;
    void OnUpdate() override;
    void RegisterTriggerListeners();
    void TriggerSpeechItem(SpeechTrigger trigger, const IEntity& entity);

    RoutineHandle m_Cooldown;
    Ref<IEntity> m_StorySpeaker;
    ui::View m_StoryView{"hud/speech/MatchStorySpeechItem.qml", ui::Layer::Popup};
    ui::Clip m_StoryStep{m_StoryView, "step"};
    ui::Button m_StoryNext{m_StoryView, "storyNext"};
    ui::Button m_StorySkip{m_StoryView, "storySkip"};
};
