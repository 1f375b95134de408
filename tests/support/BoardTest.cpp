/*
 * Builds a small match scene around a drawn map and lets a test place fighters, start the match
 * and pass turns. LoadBoard comes first, since the other helpers find their objects in the scene
 * it loads. StartMatch and PassUntilTurnOf both end in Settle, so a test goes on only when no
 * action is pending.
 */
#include "support/BoardTest.h"

#include "foundation/transitions/UITransition.h"

#include "board/BoardSetup.h"
#include "board/state/HexMapState.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "entities/spawning/EntitiesListener.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

#include <fmt/ranges.h>

BoardTest::BoardTest(bool hasDisplay) : GameTest(hasDisplay), m_HasControls(hasDisplay) {}

// The fighters go before the templates that they were made from.
BoardTest::~BoardTest() {
    // Members outlive the destructor's body, so loading an empty scene here drops the entities
    // while m_Fighters still holds their templates.
    LoadScene([](SceneBuilder&) {});
}

void BoardTest::LoadBoard(const std::vector<std::string>& picture, const SceneRecipe& extras, std::string sceneName) {
    const SceneRecipe recipe = [&](SceneBuilder& scene) {
        // The extras go first, so that a match state or map state they bring is found below and no
        // default is added beside it.
        if (extras)
            extras(scene);
        if (!Find<MatchState>())
            scene.Add<SingleplayerMatchState>();
        if (!Find<HexMapState>())
            scene.Add<HexMapState>();
        AddBoardRules(scene);
        scene.Add<EntitySpawner>();
        scene.Add<EntitiesListener>();
        scene.Add<SummonTracker>();
        scene.Add<MatchSkillHelper>();
        scene.Add<MatchPlayerSkills>();
        if (m_HasControls) {
            // The tile guide opens and closes through it, as the overlays of a real match scene give it.
            if (!Find<UITransition>())
                scene.Add<UITransition>();
            AddBoardControls(scene);
        }
    };
    LoadScene(recipe, std::move(sceneName));
    std::vector<std::string> faults;
    // An empty picture gives a map without parsing, so the list of faults stays empty.
    Board().CreateMap(picture.empty() ? MapData("Test") : MapData::FromPicture("Test", picture, faults));
    ASSERT_THAT(faults, testing::IsEmpty());
}

IEntity& BoardTest::Place(std::string_view fighter, const std::string& hexId, int team) {
    // A leading brace marks inline JSON, and anything else is looked up as a template's id. Inline
    // templates are kept in m_Fighters because the spawned entity needs them later.
    const EntityTemplate& source =
        fighter.starts_with('{')
            ? *m_Fighters.emplace_back(EntityTemplates::Make(ContentNode::Parse(fighter, "the test's fighter")))
            : EntityTemplates::Instance().Get(fighter);
    return *Find<EntitySpawner>()->SpawnEntity(source, team, At(hexId));
}

IEntity& BoardTest::PlaceHero(const std::string& hexId, const std::vector<int>& skills, int maxHP) {
    // Doubled braces are fmt's escape for single ones. Skills 3 and 5 become [3,5], and no skills
    // become [].
    constexpr auto kHero = R"({{"Id": "test-hero", "Class": "PlayerEntitySkilled", "Sprite": "companions/squire",
                                "MaxHP": {}, "Skills": [{}]}})";
    return Place(fmt::format(kHero, maxHP, fmt::join(skills, ",")), hexId, 0);
}

IEntity& BoardTest::PlaceDummy(const std::string& hexId, int maxHP, int team) {
    constexpr auto kDummy = R"({{"Id": "test-dummy", "Class": "AIAggressive", "Name": "Dummy",
                                 "Sprite": "enemies/training-dummy", "MaxHP": {}}})";
    return Place(fmt::format(kDummy, maxHP), hexId, team);
}

void BoardTest::StartMatch() {
    Match().StartMatch();
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    Settle();
}

void BoardTest::PassUntilTurnOf(const IEntity& entity) {
    Match().SetNextTurn();
    // Holds the id by value, so the entity may die during the wait. The end of the match also
    // stops it, so the turn is not guaranteed afterwards.
    ASSERT_TRUE(StepUntil([id = entity.GetId()] {
        return Match().IsMatchOver() || (Match().IsTurnOf(id) && !Match().IsTurnChanging());
    }));
    Settle();
}

void BoardTest::Settle() {
    // One step comes first, so work that has yet to be queued is not missed by the check for an
    // empty queue.
    Step();
    ASSERT_TRUE(StepUntil([] { return Match().AreActionsEmpty(); }));
}

Hex& BoardTest::At(std::string_view hexId) {
    return *Ref<Hex>(Board().GetHex(hexId));
}

SceneObject& BoardTest::TileAt(std::string_view hexId) {
    return *Board().GetHexGO(&At(hexId));
}

HexMapCreator& BoardTest::Board() {
    return *Find<HexMapCreator>();
}

HexMapState& BoardTest::Tiles() {
    return *Find<HexMapState>();
}

SingleplayerMatchState& BoardTest::Match() {
    return *Find<SingleplayerMatchState>();
}

// Keeps the order of the list, so a comparison with its text also checks the order; no hexes give
// an empty string.
std::string BoardTest::Ids(const std::vector<Hex*>& hexes) {
    std::vector<std::string> ids;
    for (const Hex* hex : hexes)
        ids.push_back(hex->GetID());
    return fmt::format("{}", fmt::join(ids, " "));
}
