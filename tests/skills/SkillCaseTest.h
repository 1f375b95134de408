/*
 * Runs table-driven skill tests: a row names a skill class with its JSON fields, sets the scene
 * and lists the changes that the casts must cause. For each row, Play starts a new match, picks a
 * default target, lets Arrange apply the words of the scene and only then measures the casts, so
 * the setup is not counted among the changes. Arrange may replace the target and the number of
 * casts, which Play resets for each row.
 */
#pragma once

#include "skills/SkillTest.h"

/// One cast by the hero, with all that it changes and the words in which it describes itself.
struct SkillCase {
    std::string Class;
    std::string Fields;
    /// Words that set the scene: "foe.Poison" (one stack), "foe.HP=5", "foe.AP=20", "hero.PhysicalDamage=0.25",
    /// "at=far", "at=4,4", "casts=3".
    std::string Given;
    std::string Changes;
    /// Not compared when empty.
    std::string Text;
};

/// Plays tables of `SkillCase`s, each in a match of its own.
class SkillCaseTest : public SkillTest {
protected:
    void Play(const std::vector<SkillCase>& cases) {
        for (const SkillCase& row : cases) {
            SCOPED_TRACE(row.Class + " {" + row.Fields + "} given " + row.Given);
            BeginMatch();
            const ScriptableSkill& skill = MakeSkill(row.Class, row.Fields);
            // The default has to be set before the words are arranged, because an "at=" word
            // overwrites it.
            m_Target = &(skill.HasCastableTarget(TargetType::Self) ? Hero : Foe)->Object();
            m_Casts = 1;
            for (const std::string& word : Text::Split(row.Given, ' '))
                Arrange(word);

            const auto cast = [&] {
                for (int i = 0; i < m_Casts; ++i)
                    Cast(skill, *m_Target);
            };
            EXPECT_EQ(ChangesOf(cast), row.Changes);
            if (!row.Text.empty())
                EXPECT_EQ(Readable(skill.GetWritableDetailsText()), row.Text);
        }
    }

private:
    Ref<IEntity> Fighter(const std::string& name) const {
        // A name that is not in the map yields an empty Ref, which Arrange takes as the sign of a
        // tile id: "4,4" is no fighter, so the target becomes that tile.
        return std::map<std::string, Ref<IEntity>>{{"hero", Hero}, {"foe", Foe}, {"far", Far}, {"ally", Ally}}[name];
    }

    void Arrange(const std::string& word) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (key == "at") {
            m_Target = Fighter(value) ? &Fighter(value)->Object() : &TileAt(value);
        } else if (key == "casts") {
            m_Casts = std::stoi(value);
        } else if (!key.empty()) {
            // Any other word needs a fighter and a fact with a dot between them: "foe.HP=5" gives
            // the path foe, HP and the value 5.
            const std::vector<std::string> path = Text::Split(key, '.');
            Prepare(*Fighter(path[0]), path[1], value);
        }
    }

    static void Prepare(IEntity& entity, const std::string& fact, const std::string& value) {
        if (value.empty())
            entity.GetStatuses()->Apply({ParseEnum<StatusType>(fact).value()});
        else if (fact == "HP")
            SetHP(entity, std::stoi(value));
        else if (fact == "AP")
            entity.SetAP(std::stoi(value));
        else
            entity.GetStats()->TriggerEvent(ParseEnum<Stat>(fact).value(), std::stof(value));
    }

    Ref<SceneObject> m_Target;
    int m_Casts = 1;
};
