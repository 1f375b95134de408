#pragma once

#include <vector>

class Hex;
class IEntity;

/// The cast that an AI is considering. It lives for one question to a skill.
struct AITargetData {
    IEntity* MyEntity = nullptr;
    /// May be null, and then so is `TargetHex`.
    IEntity* TargetEntity = nullptr;
    const Hex* MyHex = nullptr;
    const Hex* TargetHex = nullptr;
    std::vector<const Hex*> MannedHexes;
    /// A supportive AI turns its self-targeted skills on its allies.
    bool IsSupportAI = false;
};

struct AISkillProperties {
    bool IsAISkill = true;
};
