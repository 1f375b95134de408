#pragma once

#include "board/grid/Hex.h"
#include "entities/contracts/IEntity.h"
#include "support/GameTest.h"

class EntityTemplate;
class HexMapCreator;
class HexMapState;
class SingleplayerMatchState;

/// A real board with its referee, spawner and casting rules, and no HUD, rewards or player records.
class BoardTest : public GameTest {
protected:
    BoardTest() : BoardTest(false) {}
    /// With a display the board is drawn and takes taps.
    explicit BoardTest(bool hasDisplay);
    ~BoardTest() override;

    /// `picture` is a layout as in content/board/README.md, top line first; without one the board is plain and 8 by 6.
    /// `extras` adds to the scene, and may bring its own kind of `HexMapState` or referee.
    /// The name of the scene decides the mode.
    void LoadBoard(const std::vector<std::string>& picture = {}, const SceneRecipe& extras = {},
                   std::string sceneName = "Test");

    /// `fighter` is the id of a fighter in content, or one written out as JSON.
    IEntity& Place(std::string_view fighter, const std::string& hexId, int team);
    /// One of the player's own, with these skill ids. The match waits on its turns.
    IEntity& PlaceHero(const std::string& hexId, const std::vector<int>& skills = {}, int maxHP = 100);
    /// An enemy that stands still and passes its turns.
    IEntity& PlaceDummy(const std::string& hexId, int maxHP = 100, int team = 1);

    /// Steps until the first fighter that was placed is on turn.
    void StartMatch();
    /// Ends the present turn, and steps until it is the turn of `entity` and nothing is in flight, or the match is
    /// over.
    void PassUntilTurnOf(const IEntity& entity);
    /// Steps until nothing is in flight.
    void Settle();

    static Hex& At(std::string_view hexId);
    static SceneObject& TileAt(std::string_view hexId);
    static HexMapCreator& Board();
    static HexMapState& Tiles();
    static SingleplayerMatchState& Match();

    /// For comparing lists of tiles: "0,0 1,0".
    static std::string Ids(const std::vector<Hex*>& hexes);

private:
    bool m_HasControls;
    std::vector<std::unique_ptr<const EntityTemplate>> m_Fighters;
};
