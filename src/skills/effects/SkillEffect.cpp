#include "skills/effects/SkillEffect.h"

#include "board/view/BoardOrder.h"
#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "engine/core/Random.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"

namespace {

// A sky missile starts this far from its target, in world units.
constexpr float kSkySpread = 2;
constexpr float kSkyLowest = 5;
constexpr float kSkyHighest = 7;

/// A ring at a fighter's feet that tells of a lasting change.
class Halo : public Component {
public:
    explicit Halo(const std::string& ramp) { m_View.Set("ramp", ramp); }

private:
    void OnCreate() override {
        m_View.SetOrder(BoardOrder::kDecals);
        m_View.Follow(Object());
    }

    WorldView m_View{"skills/effects/Halo.qml"};
};

/// Where the effect comes from, seen from the target.
Vec2 GetOrigin(SkillEffectKind kind, const SceneObject& target, const SceneObject* source) {
    if (kind == SkillEffectKind::Meteor)
        return {Looks().Range(-kSkySpread, kSkySpread), Looks().Range(kSkyLowest, kSkyHighest)};
    return source ? source->Position() - target.Position() : Vec2();
}

/// A missile falls on its target wherever that goes, and is gone once its target is.
bool FollowsTarget(SkillEffectKind kind, const SkillEffect::Placement& placement) {
    return placement.FollowsTarget || kind == SkillEffectKind::Meteor;
}

} // namespace

SkillEffect SkillEffect::Read(const ContentNode& node, std::string_view field, std::string_view defaultRamp) {
    if (!node.Has(field))
        return {};
    const auto text = node.Get<std::string>(field);
    const size_t colon = text.find(':');
    const std::optional<SkillEffectKind> kind = ParseEnum<SkillEffectKind>(text.substr(0, colon));
    if (!kind)
        node[field].Fail("\"" + text + "\" is not a known effect");
    const std::string ramp = colon == std::string::npos ? std::string(defaultRamp) : text.substr(colon + 1);
    if (const std::string problem = Sprite::FindProblem("effects/spark:flame=" + ramp); !problem.empty())
        node[field].Fail(problem);
    return {*kind, ramp};
}

void SkillEffect::Play(SceneObject& target, const Placement& placement) const {
    if (Kind == SkillEffectKind::None || target.IsDestroyed())
        return;
    if (Kind == SkillEffectKind::Halo) {
        const auto assemble = [&](SceneObject& halo) {
            halo.SetPosition(target.Position());
            halo.Add<Halo>(Ramp);
        };
        Instantiate("Halo", assemble, &target);
        return;
    }
    const Vec2 origin = GetOrigin(Kind, target, placement.Source) * Camera::kPixelsPerUnit;
    WorldEffect::Play("skills/effects/" + EnumName(Kind) + "Effect.qml", target.Position() + Vec2{0, placement.Height},
                      {{"ramp", Ramp},
                       {"unitPixels", Camera::kPixelsPerUnit},
                       {"fromX", origin.X},
                       {"fromY", -origin.Y},
                       {"repeat", placement.Repeat},
                       {"z", BoardOrder::kEffects}},
                      FollowsTarget(Kind, placement) ? &target : nullptr);
}
