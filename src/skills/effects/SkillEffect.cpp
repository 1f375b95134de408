/*
 * Reads an effect's name from content and later shows it on a target. Read checks kind and ramp
 * when the skill is loaded, so a wrong name is reported there and not in the middle of a match.
 * Play then takes one of three paths: a halo becomes a scene object of its own, a meteor becomes a
 * SkyMissile, and the other kinds play a QML file named after them.
 */
#include "skills/effects/SkillEffect.h"

#include "board/view/BoardOrder.h"
#include "engine/content/Content.h"
#include "engine/content/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"
#include "skills/effects/SkyMissile.h"

namespace {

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
Vec2 GetOrigin(const SceneObject& target, const SceneObject* source) {
    // Without a source the offset is zero, so the effect starts at the target itself.
    return source ? source->Position() - target.Position() : Vec2();
}

} // namespace

SkillEffect SkillEffect::Read(const ContentNode& node, std::string_view field, std::string_view defaultRamp) {
    if (!node.Has(field))
        return {};
    const auto text = node.Get<std::string>(field);
    // "Slash:ice" splits at 5 into "Slash" and "ice". Without a colon, find gives npos, substr
    // takes the whole text as the kind, and the default ramp is used.
    const size_t colon = text.find(':');
    const std::optional<SkillEffectKind> kind = ParseEnum<SkillEffectKind>(text.substr(0, colon));
    // Fail must not return, since the kind is dereferenced below.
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
        // The lambda captures by reference, so it has to run before Play returns. A halo ignores
        // the placement.
        const auto assemble = [&](SceneObject& halo) {
            halo.SetPosition(target.Position());
            halo.Add<Halo>(Ramp);
        };
        Instantiate("Halo", assemble, &target);
        return;
    }
    // A missile from the sky is never attached: it keeps its own place while it waits, then chases its target.
    if (Kind == SkillEffectKind::Meteor)
        return SkyMissile::Launch(target, placement.Repeat, placement.Height, Ramp);
    const Vec2 origin = GetOrigin(target, placement.Source) * Camera::kPixelsPerUnit;
    // The kind's name is part of the path, so Slash needs SlashEffect.qml, and renaming a kind
    // means renaming its file. World y points up and QML y down, hence the negated fromY: a source
    // above the target gives a negative value.
    WorldEffect::Play("skills/effects/" + EnumName(Kind) + "Effect.qml", target.Position() + Vec2{0, placement.Height},
                      {{"ramp", Ramp},
                       {"unitPixels", Camera::kPixelsPerUnit},
                       {"fromX", origin.X},
                       {"fromY", -origin.Y},
                       {"repeat", placement.Repeat},
                       {"z", BoardOrder::kEffects}},
                      placement.FollowsTarget ? &target : nullptr);
}
