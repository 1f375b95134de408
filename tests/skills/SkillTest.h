/*
 * Stages a cast on a small fixed board and reports the outcome as text that a test can compare.
 * BeginMatch places and wounds the fighters, MakeSkill builds a skill from a class name and JSON
 * fields, Cast launches it from the hero, and ChangesOf counts the board before and after an
 * action. BeginMatch must run before Cast and ChangesOf, which use the fighters it places.
 */
#pragma once

#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/stats/ObscuredStats.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/ClassRegistry.h"
#include "skills/SkillCatalog.h"
#include "skills/launch/ISkillLauncher.h"
#include "skills/pets/PetSkillLauncher.h"
#include "skills/text/SkillStringUtility.h"
#include "support/BoardTest.h"

#include <nlohmann/json.hpp>

/// A match of four on the hero's turn, in one row: a wounded ally, the wounded hero, a foe in lava, and a far foe.
class SkillTest : public BoardTest {
protected:
    using BoardTest::BoardTest;

    // Hero and ally are set to 50 hit points once the match has started, so that a heal has room
    // to show. `extras` runs after the pet launcher is added and may add more to the scene.
    void BeginMatch(const SceneRecipe& extras = {}) {
        LoadBoard({" # . . . . . . #", ". . . . . . . .", " . . . . . . . .", ". . . L . . . .", " . . . . . . . .",
                   "L . . . . . . ."},
                  [&](SceneBuilder& scene) {
                      scene.Add<PetSkillLauncher>();
                      if (extras)
                          extras(scene);
                  });
        Hero = &PlaceHero("2,2", {2, 6, 42, 74});
        Foe = &PlaceDummy("3,2");
        Far = &PlaceDummy("5,2");
        Ally = &PlaceDummy("1,2", 100, 0);
        StartMatch();
        SetHP(*Hero, 50);
        SetHP(*Ally, 50);
    }

    /// A free skill aimed at enemies, unless `fields`, the inside of a JSON object, say otherwise.
    const ScriptableSkill& MakeSkill(const std::string& skillClass, const std::string& fields) {
        // The ID grows with the skills made so far, 9000, then 9001, so two skills in one test
        // differ.
        nlohmann::json json{{"ID", 9000 + m_Skills.size()}, {"Name", "Test"}, {"Class", skillClass},
                            {"Sprite", "glyph/punch:red"},  {"Range", 9},     {"CastableTargets", {"Enemy"}}};
        // A key in `fields` replaces the default outright: "CastableTargets": ["Self"] leaves no
        // "Enemy" behind.
        json.update(nlohmann::json::parse("{" + fields + "}"));
        const ContentNode node = ContentNode::Parse(json.dump(), "the test's skill");
        m_Skills.push_back(ClassRegistry<ScriptableSkill>::Read(node));
        // Comes after Read, since only then is it known which fields the class took.
        node.RejectUnreadFields();
        return *m_Skills.back();
    }

    void Cast(const ScriptableSkill& skill, SceneObject& target) { Hero->GetLauncher()->LaunchSkill(skill, target); }

    // Sets by difference: from 100 to 50 it increases by -50.
    static void SetHP(IEntity& entity, int hp) {
        entity.GetHitpoints()->IncreaseHP(hp - entity.GetHitpoints()->GetCurrent(), DamageType::Neutral);
    }

    /// Everything that `action` changes, as in "foe.HP-20 foe.Poison+1 hero.AP+10 tiles.Lava+7".
    std::string ChangesOf(const std::function<void()>& action) {
        // Subtracting the count before and adding the one after leaves the change: 100 hit points,
        // then 80, give -20.
        Facts facts;
        Count(facts, -1);
        action();
        Count(facts, +1);
        std::string changes;
        // The map sorts by name, so the text has a fixed order: ally, far, fighters, foe, hero,
        // tiles.
        for (const auto& [name, change] : facts) {
            if (change != 0)
                changes += fmt::format("{}{}{:+}", changes.empty() ? "" : " ", name, change);
        }
        return changes;
    }

    /// Without colours and bullets, and with the stat and skill-type icons spelt out.
    static std::string Readable(std::string text) {
        using namespace SkillStringUtility;
        for (const auto& [icon, name] : {std::pair{GetHPIcon(), "HP"},
                                         {GetAPIcon(), "AP"},
                                         {GetMPIcon(), "MP"},
                                         {GetCriticalIcon(), "CRIT"},
                                         {GetHealingIcon(), "HEALING"}})
            text = Text::Replace(text, icon, name);
        for (DamageType type : EnumValues<DamageType>())
            text = Text::Replace(text, GetDamageTypeIcon(type), Text::Upper(EnumName(type)));
        for (SkillType type : EnumValues<SkillType>())
            text = Text::Replace(text, SpriteAssetUtility::GetSkillIcon(type), Text::Upper(EnumName(type)));
        // This has to happen before Plain removes the markup, as the icon is itself a tag.
        text = Text::Replace(text, "<sprite=\"icon_Stats\" index=6> ", "RANGE");
        // The indented bullet goes first because it contains the bare one.
        return Text::Replace(Text::Replace(Markup::Plain(text), "   ¤ ", "> "), "¤ ", "");
    }

    // Foe and ally stand one tile from the hero, far three.
    Ref<IEntity> Hero;
    Ref<IEntity> Foe;
    Ref<IEntity> Far;
    Ref<IEntity> Ally;

private:
    using Facts = std::map<std::string, int>;

    void Count(Facts& facts, int sign) const {
        for (const auto& [name, entity] : {std::pair{"hero.", Hero}, {"foe.", Foe}, {"far.", Far}, {"ally.", Ally}}) {
            for (const auto& [fact, value] : FactsOf(*entity))
                facts[name + fact] += sign * value;
        }
        for (const Hex* hex : Board().GetHexMap().GetHexes()) {
            // Tiles with Id 0 are skipped, so turning one to ice reads as a gain alone,
            // "tiles.Ice+1".
            if (hex->Data().Id != 0)
                facts["tiles." + hex->Data().Name] += sign;
        }
        // Counts the whole match, so a summoned creature shows here though its own stats are not
        // listed.
        facts["fighters"] += sign * Match().GetAliveEntitiesCount();
    }

    static Facts FactsOf(const IEntity& entity) {
        const IEntityStats& stats = *entity.GetStats();
        const auto percent = [](float fraction) { return static_cast<int>(std::lround(fraction * 100)); };
        Facts facts{{"HP", entity.GetHitpoints()->GetCurrent()},
                    {"AP", entity.GetCurrentAP()},
                    {"MP", entity.GetCurrentMP()},
                    {"physical", percent(stats.GetPhysicalDmgPer())},
                    {"magical", percent(stats.GetMagicalDmgPer())},
                    {"critical", percent(stats.GetCriticalPer())},
                    {"ward", percent(stats.GetResistance(DamageType::Magical))},
                    {"range", stats.GetRange()},
                    {"healing", stats.GetHealAmount()}};
        // A status that is absent has no entry, which Count's sums treat as zero.
        for (const StatusData& status : entity.GetStatuses()->GetStatusesData())
            facts[EnumName(status.StatusType)] = status.GetStacks();
        return facts;
    }

    // Held by pointer, so references from MakeSkill survive the vector's growth.
    std::vector<std::unique_ptr<ScriptableSkill>> m_Skills;
};
