/*
 * Checks the skills and orbs of the game's content as a whole, then the loading of skills, their
 * descriptions and the exported table. The first tests walk the catalogs or the content files and
 * try out what they find there, so an added skill or orb is covered without a new test.
 * ReadPromise turns the JSON of a lasting skill into a Promise, which the test after it holds
 * against what a fighter gains or loses in a match. The later tests build their own skills and
 * compare exact text.
 */
#include "board/state/HexMapState.h"
#include "entities/statuses/Statuses.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "skills/SkillTest.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/duration/DurationSkill.h"
#include "skills/export/JSONWriterSkills.h"
#include "skills/passives/PassiveCatalog.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace {

using SkillContentTest = SkillTest;

TEST_F(SkillContentTest, EverySkillIsCastAtEachKindOfTargetAndLeavesNothingInFlight) {
    for (const ScriptableSkill* skill : SkillCatalog::Instance().All()) {
        for (TargetType kind : skill->CastableTargets) {
            SCOPED_TRACE(skill->Name + " at " + EnumName(kind));
            BeginMatch();
            // Built after BeginMatch, because it points at the fighters and the tile of the
            // current match. A skill that is castable at a kind outside these four makes `at`
            // throw, which fails the test.
            const std::map<TargetType, SceneObject*> targets{{TargetType::Self, &Hero->Object()},
                                                             {TargetType::Ally, &Ally->Object()},
                                                             {TargetType::Enemy, &Foe->Object()},
                                                             {TargetType::Tile, &TileAt("2,3")}};
            if (skill->Owner == SkillOwner::Hero)
                EXPECT_NE(skill->GetDetailsText(Hero.Get()), "");
            EXPECT_TRUE(Find<MatchSkillHelper>()->CanLaunchTo(*skill, *targets.at(kind), *Hero));
            Cast(*skill, *targets.at(kind));
            Settle();
        }
        // A player can aim at an ore or a map object with whatever breaks them.
        if (skill->CanHitObjects() && skill->HasCastableTarget(TargetType::Enemy)) {
            BeginMatch();
            Tiles().UpdateHex("2,3", 201);
            Cast(*skill, TileAt("2,3"));
            Settle();
        }
    }
}

TEST_F(SkillContentTest, EverySkillHasADrawnIconOfItsOwnOnAPlateOfItsColour) {
    std::map<std::string, std::string> drawnFor;
    for (const ScriptableSkill* skill : SkillCatalog::Instance().All()) {
        SCOPED_TRACE(skill->Name);
        EXPECT_THAT(skill->Sprite, testing::MatchesRegex("skills/[a-z-]+:[a-zA-Z]+"));
        // Only the part before the colon has to be unique: "skills/fist:red" and
        // "skills/fist:blue" both give "skills/fist", so the second fails. `emplace` keeps the
        // first entry, which lets the message name the skill that already has the picture.
        const std::string picture = skill->Sprite.substr(0, skill->Sprite.find(':'));
        const auto [first, isNew] = drawnFor.emplace(picture, skill->Name);
        EXPECT_TRUE(isNew) << picture << " is also " << first->second << "'s";
    }
}

TEST_F(SkillContentTest, EveryOrbDescribesItselfAndAnswersItsTriggers) {
    for (const PassiveSkill* orb : PassiveCatalog::Instance().All()) {
        BeginMatch();
        EXPECT_NE(orb->GetShortDescription(), "") << orb->PassiveName;
        // No result is compared: a trigger passes if it runs without throwing. The triggers of one
        // orb share a match, so a later one meets whatever the earlier ones changed.
        for (PassiveTrigger trigger : orb->GetTriggers())
            orb->TriggerPassive({.Trigger = trigger, .HostEntity = Hero.Get(), .SummonedEntity = Ally.Get()});
    }
}

// The comparison works both ways: a registered class that no content uses fails, and so does
// content that names an unregistered class. A disabled skill does not count as a use.
// ElementsAreArray also compares the order, so the registry has to list its names sorted, as the
// sets do.
TEST_F(SkillContentTest, TheContentUsesEveryClass) {
    std::set<std::string> skills;
    for (const ContentNode& file : Content::LoadFolder("skills")) {
        for (const ContentNode& skill : file.Items("Skills")) {
            if (!skill.Get("IsDisabled", false))
                skills.insert(skill.Get<std::string>("Class"));
        }
    }
    EXPECT_THAT(skills, testing::ElementsAreArray(ClassRegistry<ScriptableSkill>::Names()));

    std::set<std::string> orbs;
    for (const ContentNode& orb : Content::Load("passives/orbs.json").Items())
        orbs.insert(orb.Get<std::string>("Class"));
    EXPECT_THAT(orbs, testing::ElementsAreArray(ClassRegistry<PassiveSkill>::Names()));
}

TEST_F(SkillContentTest, AnAnnouncedDurationIsThatOfTheSkillsStatus) {
    for (const ScriptableSkill* skill : SkillCatalog::Instance().All()) {
        const DurationSkill* lasting = skill->As<DurationSkill>();
        // Durations above the limit are not compared with a status at all.
        if (!lasting || lasting->Duration > DurationSkill::kLongestDuration)
            continue;
        // This has to be an ASSERT: calling `back` on an empty list is undefined behaviour, so the
        // test must stop here. With several statuses, the last one is the one whose duration is
        // compared.
        ASSERT_FALSE(skill->Statuses.empty()) << skill->Name;
        EXPECT_EQ(Statuses::Instance().GetStatus(skill->Statuses.back()).Duration, lasting->Duration) << skill->Name;
    }
}

/// What a lasting skill promises: a change of its holder's HP, AP or MP at the start of its next turn or whenever it
/// uses a skill, or a loss of HP to the foes near it at the start of its turn.
struct Promise {
    // "HP", "AP" or "MP"; it selects what the test measures.
    std::string Fact;
    // Signed, with a loss below zero: "Damage": 20 is read as -20.
    int Amount = 0;
    bool IsOnUse = false;
    bool IsForNearbyFoes = false;
    /// Of the holder's maximum AP, added to `Amount`.
    float ShareOfMaxAP = 0;
};

// Gives nothing for a skill without such a promise, and the test then passes over it. The classes
// are compared before DoLaunchEachTurn is looked at, so that flag matters only for a class not
// named here. A new lasting class needs a branch of its own to be checked.
std::optional<Promise> ReadPromise(const ContentNode& skill) {
    const auto skillClass = skill.Get<std::string>("Class");
    if (skillClass == "DurationAttributeAPSkill")
        return Promise{"AP", skill.Get<int>("APIncrease")};
    // With "APDecPercentage": 0.2 and a maximum of 100 AP, the share comes to -0.2 * 100 = -20 AP.
    // The maximum is known only once there is a holder, so the test does this sum.
    if (skillClass == "DurationAttributeAPAllSkill")
        return Promise{.Fact = "AP", .ShareOfMaxAP = -skill.Get<float>("APDecPercentage")};
    if (skillClass == "DurationAttributeMPSkill")
        return Promise{"MP", skill.Get<int>("MPChange")};
    if (skillClass == "OnUseDamageSkill")
        return Promise{"HP", -skill.Get<int>("Damage"), true};
    if (skillClass == "DurationOnUseHealSkill")
        return Promise{"HP", skill.Get<int>("HealPerCast"), true};
    if (skillClass == "DurationDamageOnEndSkill")
        return Promise{"HP", -skill.Get<int>("Damage"), false, true};
    if (skill.Get("DoLaunchEachTurn", false))
        return Promise{"HP", -skill.Get<int>("DurDamage")};
    return std::nullopt;
}

TEST_F(SkillContentTest, WhatALastingSkillPromisesItsHolderIsWhatItsStatusesDo) {
    int checked = 0;
    for (const ContentNode& file : Content::LoadFolder("skills")) {
        for (const ContentNode& node : file.Items("Skills")) {
            const std::optional<Promise> promise = ReadPromise(node);
            if (!promise)
                continue;
            const ScriptableSkill& skill = SkillCatalog::Instance().Get(node.Get<int>("ID"));
            SCOPED_TRACE(skill.Name);
            BeginMatch();
            // The far foe stands on plain ground, away from the others.
            IEntity& holder = *(skill.HasCastableTarget(TargetType::Self) ? Hero : Far);
            // AP and MP are taken as the distance from the maximum: a holder with 110 AP out of
            // 100 gives 10, which meets an "APIncrease" of 10.
            const auto value = [&] {
                if (promise->Fact == "AP")
                    return holder.GetCurrentAP() - holder.GetMaxAP();
                if (promise->Fact == "MP")
                    return holder.GetCurrentMP() - holder.GetMaxMP();
                return holder.GetHitpoints()->GetCurrent();
            };
            Cast(skill, holder.Object());
            Settle();
            if (promise->IsForNearbyFoes) {
                // The foe next to the hero is burnt by its tile on its own turn, so it is counted after that.
                PassUntilTurnOf(*Ally);
                // The whole list of changes is compared, so harm to anyone but the foe fails as
                // well. An Amount of -20 brings its own sign and makes "foe.HP-20".
                EXPECT_EQ(ChangesOf([&] { PassUntilTurnOf(*Hero); }), fmt::format("foe.HP{}", promise->Amount));
                ++checked;
                continue;
            }
            // AP and MP already have the maximum as their base and start from 0. HP is read only
            // after the cast has settled, so that what the cast itself did is not taken for the
            // lasting effect.
            const int before = promise->Fact == "HP" ? value() : 0;
            // The skill used here has no statuses and no damage of its own, so a change of HP
            // comes from what the holder already bears.
            if (promise->IsOnUse)
                holder.GetLauncher()->LaunchSkill(MakeSkill("StatusSkill", R"("CastableTargets": ["Self"])"),
                                                  holder.Object());
            else
                PassUntilTurnOf(holder);
            Settle();
            const int share = static_cast<int>(std::lround(promise->ShareOfMaxAP * holder.GetMaxAP()));
            EXPECT_EQ(value() - before, promise->Amount + share) << promise->Fact;
            ++checked;
        }
    }
    // Without this, the test would pass with nothing checked if the class names or fields in the
    // content no longer matched those in ReadPromise.
    EXPECT_GE(checked, 10);
}

TEST_F(SkillContentTest, AFaultInASkillNamesItsFileAndField) {
    // fmt turns the doubled braces into single ones and puts the fields of the fault into the lone
    // pair. Everything outside that pair is the same for each fault.
    constexpr auto kFile = R"({{"Owner": "Hero", "Skills": [
        {{"ID": 1, "Name": "Test", "Sprite": "glyph/punch", "CastableTargets": ["Tile"], {}}}]}})";
    // Each pair holds the faulty fields and the field that the error must name. A field that the
    // class does not take is a fault too, as "Damage" is for a StatusSkill.
    const std::pair<const char*, const char*> faults[] = {
        {R"("Class": "NoSuchSkill")", "Class"},
        {R"("Class": "StatusSkill", "Statuses": ["Hiccups"])", "Statuses"},
        {R"("Class": "StatusSkill", "Damage": 3)", "Damage"},
        {R"("Class": "StatusSkill", "TargetEffect": "Slash:plaid")", "TargetEffect"},
        {R"("Class": "HexSkill", "HexDataID": 77)", "HexDataID"},
        {R"("Class": "CloningSkill", "SummonEntity": "summon-shade")", "Class"},
    };
    for (const auto& [fields, field] : faults) {
        const ContentNode file = ContentNode::Parse(fmt::format(kFile, fields), "faulty.json");
        EXPECT_THAT([&] { SkillCatalog catalog({file}); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("faulty.json"), testing::HasSubstr(field))));
    }
}

TEST_F(SkillContentTest, ADescriptionShowsTheCastersNumbersAndThenTheStatuses) {
    BeginMatch();
    const ScriptableSkill& skill = MakeSkill("DamageSkill", R"("Damage": 20, "CritChance": 0.1, "PreCooldown": 2,
        "Statuses": ["Burn", "Poison", "Burn"], "RemovedStatuses": ["Root"], "StatusTargets": ["Self"])");
    // Both events come before the texts are made, since those show the caster's present numbers:
    // 20 damage with a bonus of 0.5 becomes 30, in green because it is above the base.
    Hero->GetStats()->TriggerEvent(Stat::PhysicalDamage, 0.5f);
    Hero->GetStats()->TriggerEvent(Stat::Critical, -0.025f);

    const std::string text = skill.GetDetailsText(Hero.Get());
    EXPECT_THAT(text, testing::StartsWith(R"(<sprite="icon_Bullet" index=0> Deal <color=green>30</color> )"
                                          R"(<sprite="icon_Stats" index=0>  damage)"));
    // The first line was compared above with its mark-up. The two Burns are merged into one line
    // with a count, although Poison stands between them in the list.
    EXPECT_THAT(Text::Split(Readable(text), '\n'),
                testing::ElementsAre(testing::_, testing::StartsWith(" Apply Burn (2) to self ("),
                                     testing::StartsWith(" Apply Poison to self ("), " Remove Root (1)",
                                     " Precooldown: 2 rounds"));
    // The chance is 0.1 - 0.025 = 0.075, shown as 7.5 and in red because it is below the skill's
    // own 10%.
    EXPECT_EQ(skill.GetCritDetails(*Hero), "<color=red>7.5</color>%");
}

TEST_F(SkillContentTest, TheMarkUpColoursNumbersAndIndentsAfterItsIndexEvenPastAGap) {
    BeginMatch();
    using namespace SkillStringUtility;
    // The first number is the base and the second the present value: equal ones stay plain, a
    // lower one is red and a higher one green. A coloured fraction loses its leading zero, and a
    // coloured 0.0 leaves nothing between the tags.
    EXPECT_EQ(GetColoredString(10, 10), "10");
    EXPECT_EQ(GetColoredString(10, 8), "<color=red>8</color>");
    EXPECT_EQ(GetColoredString(0.25f, 0.5f), "<color=green>.5</color>");
    EXPECT_EQ(GetColoredString(0.25f, 0.0f), "<color=red></color>");
    EXPECT_EQ(GetColoredString(0.25f, 0.25f), "0.25");

    // The empty piece is not shown but still counts for the index: "c" is at 3 in the list, though
    // it is the third one shown, and the indent starts there. The precooldown line is appended to
    // the caller's own vector and is indented as well.
    std::vector<std::string> pieces{"a", "", "b", "c", "d"};
    EXPECT_EQ(CreateWritableDetailsString(pieces, 3, 1), "¤ a | ¤ b |    ¤ c |    ¤ d |    ¤ Precooldown: 1 round");
    EXPECT_THAT(pieces, testing::ElementsAre("a", "", "b", "c", "d", "Precooldown: 1 round"));
    // An index of 0 means no indent, not an indent from the first piece on.
    pieces = {"a", "b"};
    EXPECT_EQ(CreateWritableDetailsString(pieces, 0, 3), "¤ a | ¤ b | ¤ Precooldown: 3 rounds");
    pieces = {"a", "b", "c"};
    const std::string list = CreateDetailsString(pieces, 2, 0);
    // Without a precooldown an empty piece is appended all the same; it adds no line to the text,
    // which keeps its three.
    EXPECT_THAT(pieces, testing::ElementsAre("a", "b", "c", ""));
    EXPECT_EQ(Text::Split(list, '\n').size(), 3u);
    EXPECT_THAT(list,
                testing::EndsWith("\n   " + SpriteAssetUtility::GetIcon(AssetMiscIcon::Bullet, "#D2691E") + " c"));

    EXPECT_EQ(Readable(CreateDurationDetailsString("a\n\nb")), " a\n b");

    // The flag turns the sign round, so 60 with it and -60 without it are the same loss. A loss
    // that large reads as a range set to 1, while a gain of 60 is still shown as a number.
    EXPECT_EQ(Readable(GetRangeString(60, true)), "Set 1 RANGE to all skills");
    EXPECT_EQ(Readable(GetRangeString(-60, false)), "Set 1 RANGE to all skills");
    EXPECT_EQ(Readable(GetRangeString(2, true)), "-2 RANGE");
    EXPECT_EQ(Readable(GetRangeString(60, false)), "+60 RANGE");
    EXPECT_EQ(GetRemoveStacksString(0), "Remove 0 stack from each status");
    EXPECT_EQ(Readable(GetMPString(-2, false, true, false)), "Target loses 2 MP");
    EXPECT_EQ(Readable(GetMPString(2, true, true, true)), "Affected characters gain 2 MP at start of turn ");
    EXPECT_THAT(Readable(MakeSkill("StatusAllSkill", R"("Statuses": ["Burn", "Burn"])").GetDetailsText()),
                testing::StartsWith(" Apply Burn (2) to others ("));
    EXPECT_EQ(MakeSkill("DamageSummonSourceSkill", R"("TriggeredSkill": 2)").GetDetailsText(), "");
    // The bonus applies only to a skill with a critical chance of its own: this one has none and
    // stays at 0% in spite of the added 0.5.
    Hero->GetStats()->TriggerEvent(Stat::Critical, 0.5f);
    EXPECT_EQ(MakeSkill("DamageSkill", R"("Damage": 1)").GetCritDetails(*Hero), "0%");
}

TEST_F(SkillContentTest, TheSkillTableIsOneObjectAfterAnother) {
    const ScriptableSkill& skill = MakeSkill("RandomStatusSkill", R"("Range": 1.5, "MainType": "Ranged")");
    // The range of 1.5 is written as the whole number 1, and the types are written as numbers, not
    // names.
    const std::string row = R"({"ID":9000,"IsDisabled":false,"Name":"Test","Description":"¤ Apply random status",)"
                            R"("APCost":0,"Range":1,"AoERange":0,"Cooldown":0,"PreCooldown":0,"MainType":2,)"
                            R"("SubType":0,"UseFoW":true})";
    const std::filesystem::path file = DataFolder() / "sheets/Skills.json";
    // The folder does not exist yet: the writer has to report that, and it does not create the
    // folder.
    EXPECT_ANY_THROW(JSONWriterSkills::Write({&skill}, file));
    std::filesystem::create_directories(file.parent_path());
    JSONWriterSkills::Write({&skill, &skill, &skill}, file);
    // Two rows after three show that the old content is replaced. The rows follow each other with
    // no separator or line break, hence `row + row` below.
    JSONWriterSkills::Write({&skill, &skill}, file);
    std::ifstream stream(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), row + row);
    JSONWriterSkills::Write({}, file);
    EXPECT_EQ(std::filesystem::file_size(file), 0u);

    // The old table is deleted, not written over: a link in its place leaves what it points to alone.
    const std::filesystem::path sheet = file.parent_path() / "balance.json";
    // The temporary stream is closed at the end of this statement, so the four bytes are in the
    // file before its size is compared.
    std::ofstream(sheet) << "kept";
    std::filesystem::remove(file);
    std::filesystem::create_symlink(sheet, file);
    JSONWriterSkills::Write({&skill}, file);
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(std::filesystem::file_size(sheet), 4u);
    // A path that names a folder must raise an error too.
    EXPECT_ANY_THROW(JSONWriterSkills::Write({&skill}, file.parent_path()));
}

} // namespace
