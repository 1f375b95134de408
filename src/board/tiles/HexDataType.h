#pragma once

#include "board/tiles/EnvironmentType.h"
#include "entities/stats/ObscuredStats.h"
#include "entities/statuses/StatusType.h"

#include <array>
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

/// How a tile's view uses its kind's sprites.
enum class SpriteType {
    /// Its own sprite, hidden where it can't be targeted.
    Single,
    /// Its sprite for the environment stands on the base kind's ground.
    Environment,
    /// Its own sprite with a picture of the whole tile laid over it.
    Texture
};

/// The sprites and the tint of a tile kind in one environment.
struct HexSpriteData {
    EnvironmentType EnvType = EnvironmentType::Any;
    std::vector<std::string> SpriteVariations;
    /// "#rrggbb" or "#aarrggbb".
    std::string Color = "#ffffff";

    HexSpriteData() = default;
    HexSpriteData(EnvironmentType envType, std::vector<std::string> spriteVariations, std::string color)
        : EnvType(envType), SpriteVariations(std::move(spriteVariations)), Color(std::move(color)) {}
    explicit HexSpriteData(const ContentNode& node);

    bool operator==(const HexSpriteData&) const = default;
};

/// How a tile kind looks and sounds.
struct HexVisuals {
    /// Added to the order of the tile's sprites, before and behind those of its row.
    int SortLayer = 0;
    std::vector<HexSpriteData> SpriteData;
    ::SpriteType SpriteType = ::SpriteType::Single;
    /// Laid over the whole tile of a `Texture` kind.
    std::string WholeSprite;
    /// The sprite and sound of the start-of-turn effects.
    std::string Effect;
    std::string EffectAudioClip;
    /// Drifts up from the tile now and then.
    std::string Particle;
    /// Of the sprite that stands on an `Environment` kind's tile, in x, y and z.
    std::array<float, 3> Scale{1, 1, 1};

    HexVisuals() = default;
    explicit HexVisuals(const ContentNode& node);

    /// A random variation of the environment's entry, else of the first; none without any.
    std::string GetSprite(EnvironmentType environment) const;
    /// The sprite that stands on the tile, for an `Environment` kind; empty for the others.
    std::string GetEnvironmentSprite(EnvironmentType environment) const;
    /// The picture laid over the whole tile, for a `Texture` kind; empty for the others.
    std::string GetTextureSprite() const;
    /// The first entry's of that environment, else the last one's for `Any`, else white.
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
    /// A kind of the game's files, with its symbol and its looks.
    explicit HexDataType(const ContentNode& node);
    /// A kind of the title data: its rules alone, whatever else the record holds, as the looks are the game's.
    static HexDataType FromTitleData(const ContentNode& node);

    bool IsImpassable() const { return Cost < 0; }
    /// The lines, with mark-up, that apply to this kind.
    std::vector<std::string> GetDetailPieces() const;
    /// With `spaces`, a space before the first line and three before each further line.
    std::string GetDetails(int spaces) const;
    static std::string CreateDetailsString(const std::vector<std::string>& pieces, int spaces);
    std::string GetBulletedDetails() const;

private:
    void ReadRules(const ContentNode& node);
};
