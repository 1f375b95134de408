#pragma once

#include <string>
#include <string_view>

class ContentNode;
class SceneObject;

enum class SkillEffectKind {
    None,
    Slash,
    Impact,
    Burst,
    Missile,
    Arrow,
    Beam,
    Bolt,
    Meteor,
    Aura,
    Swirl,
    Summon,
    Halo
};

/// One of the shared pictures of a cast. Content names it by kind, "Slash", or by kind and colour ramp, "Slash:ice".
struct SkillEffect {
    SkillEffectKind Kind = SkillEffectKind::None;
    std::string Ramp;

    /// Reads an optional field; an effect that names no ramp gets `defaultRamp`.
    static SkillEffect Read(const ContentNode& node, std::string_view field, std::string_view defaultRamp);

    explicit operator bool() const { return Kind != SkillEffectKind::None; }

    /// How one copy of an effect is shown.
    struct Placement {
        /// Above the target's position, in world units.
        float Height = 0;
        /// Where a missile or beam starts, and which way a slash swings.
        const SceneObject* Source = nullptr;
        bool FollowsTarget = false;
        /// The n-th hit of a volley is shown later than the first.
        int Repeat = 0;
    };

    /// Only a picture: it ends by itself, apart from a halo, which lasts as long as its target.
    void Play(SceneObject& target, const Placement& placement) const;
};
