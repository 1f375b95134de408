#pragma once

#include "engine/scene/Component.h"

class ScriptableSkill;

enum class SpeechTutorialType { ActivateSkill, CastSkill };

/// Has the hero remark, once on a device, on the first use of certain skills.
class SpeechItemTutorials : public Component {
private:
    void OnCreate() override;
    void Remark(SpeechTutorialType type, const ScriptableSkill* skill) const;
};
