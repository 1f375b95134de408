#pragma once

#include "board/tiles/EnvironmentType.h"
#include "entities/stats/ObscuredStats.h"
#include "entities/statuses/StatusType.h"

#include <string>
#include <vector>

class ContentNode;

enum class TileType { Basic, Object };

/// What a tile does to whoever starts a turn on it.
struct HexEffects {
    /// Of the maximum HP, as neutral damage.
    float DamagePercentage = 0;
    int Heal = 0;
    int MP = 0;
    int AP = 0;
    std::vector<StatusType> RemovedStatuses;

    HexEffects() = default;
    explicit HexEffects(const ContentNode& node);

    bool HasEffect() const { return DamagePercentage > 0 || Heal > 0 || MP != 0 || AP != 0; }
};

/// The piece of its environment's scenery that stands on a tile.
enum class Scenery { None, Block, Cover };

/// How a tile kind looks and sounds.
struct HexVisuals {
    /// Variations of the tile itself; with none, it is the environment's ground.
    std::vector<std::string> Ground;
    Scenery Stands = Scenery::None;
    /// Stands on the tile in every environment.
    std::string Prop;
    /// The sprite and sound of the start-of-turn effects.
    std::string Effect;
    std::string EffectAudioClip;
    /// Drifts up from the tile now and then.
    std::string Particle;
    /// Added to the order of the tile's sprites, before and behind those of its row.
    int SortLayer = 0;
    /// What tints the tile's sprites in each environment, as "#rrggbb" or "#aarrggbb"; `Any` stands for the others.
    std::vector<std::pair<EnvironmentType, std::string>> Tints;

    HexVisuals() = default;
    explicit HexVisuals(const ContentNode& node);

    /// A random variation.
    std::string GetSprite(EnvironmentType environment) const;
    /// Empty when nothing stands on the tile.
    std::string GetProp(EnvironmentType environment) const;
    /// The first tint of that environment, else the last of `Any`, else white.
    std::string GetColor(EnvironmentType environment) const;
};

/// A kind of tile, shared by every hex of that kind.
struct HexDataType {
    int Id = 0;
    std::string Name;
    /// Stands for the kind in the picture of a layout.
    std::string Symbol;
    bool IsVisibilityBlocked = false;
    bool IsTargetable = true;
    /// In move points; below 0 it is impassable. A fresh tile's kind costs 1, a kind read without a cost 0.
    int Cost = 1;
    int Danger = 0;
    TileType Type = TileType::Basic;
    HexEffects Effects;
    HexVisuals Visuals;
    /// Added to whoever stands on the tile.
    ObscuredStats Stats;

    HexDataType() = default;
    explicit HexDataType(const ContentNode& node);

    bool IsImpassable() const { return Cost < 0; }
    /// The lines, with mark-up, that apply to this kind.
    std::vector<std::string> GetDetailPieces() const;
    /// With `spaces`, a space before the first line and three before each further line.
    std::string GetDetails(int spaces) const;
    static std::string CreateDetailsString(const std::vector<std::string>& pieces, int spaces);
    std::string GetBulletedDetails() const;
};
