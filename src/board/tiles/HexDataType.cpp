/*
 * Reads a kind of tile from content and describes it to the player. Rules are read by one shared
 * method for both sources, while the local record alone adds the symbol and the visuals.
 * HexVisuals then chooses a sprite and a colour for an environment, and GetDetailPieces turns the
 * rules and stats into lines that the two public forms of the details join in their own ways.
 */
#include "board/tiles/HexDataType.h"

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "foundation/text/Strings.h"
#include "skills/SkillEnums.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/text/StatusStringUtility.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include <fmt/format.h>

namespace {

// A field that is left out becomes an empty string, which the code below takes to mean no sprite.
std::string OptionalSprite(const ContentNode& node, std::string_view field) {
    return node.Has(field) ? node[field].Sprite() : std::string();
}

// Accepts a # with six or eight hex digits after it, such as "#ff8800" or "#80ff8800"; the short
// form "#f80" is refused.
bool IsColour(std::string_view text) {
    return (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](char digit) { return std::isxdigit(digit) != 0; });
}

// The sign goes into the verb and the number is printed without it: -2 reads "Lose 2", and 2 reads
// "Gain 2".
std::string PointsLine(int points, AssetStatIcon icon) {
    return fmt::format("{} {} {} at start of turn", points < 0 ? "Lose" : "Gain", std::abs(points),
                       SpriteAssetUtility::GetStatIcon(icon));
}

// The bonus is a fraction: 0.15 reads "+15%". Only the plus is added by hand, as a negative number
// carries its own sign.
std::string DamageBonusLine(float bonus, AssetStatIcon icon) {
    return fmt::format("{}{}% {} damage", bonus > 0 ? "+" : "", Text::Number(bonus * 100),
                       SpriteAssetUtility::GetStatIcon(icon));
}

} // namespace

HexEffects::HexEffects(const ContentNode& node) {
    node.Read("DamagePercentage", DamagePercentage);
    node.Read("Heal", Heal);
    node.Read("MP", MP);
    node.Read("AP", AP);
    node.Read("RemovedStatuses", RemovedStatuses);
}

HexSpriteData::HexSpriteData(const ContentNode& node) : EnvType(node.Get<EnvironmentType>("EnvType")) {
    for (const ContentNode& sprite : node.Items("SpriteVariations"))
        SpriteVariations.push_back(sprite.Sprite());
    node.Read("Color", Color);
    // Refused here, as the view would draw a colour that it can't read as black.
    if (!IsColour(Color))
        node["Color"].Fail("must be \"#rrggbb\" or \"#aarrggbb\"");
}

HexVisuals::HexVisuals(const ContentNode& node)
    : WholeSprite(OptionalSprite(node, "WholeSprite")),
      Effect(OptionalSprite(node, "Effect")),
      Particle(OptionalSprite(node, "Particle")) {
    node.Read("SortLayer", SortLayer);
    node.Read("SpriteData", SpriteData);
    node.Read("SpriteType", SpriteType);
    if (node.Has("Scale")) {
        const std::vector<float> scale = node.Get<std::vector<float>>("Scale");
        // The length is compared before the copy, as a longer list would be written past the end
        // of Scale.
        if (scale.size() != Scale.size())
            node["Scale"].Fail("must be [x, y, z]");
        std::ranges::copy(scale, Scale.begin());
    }
    // Tested only after both fields are in. GetTextureSprite would otherwise return an empty
    // string for a kind that is drawn from that sprite.
    if (SpriteType == ::SpriteType::Texture && WholeSprite.empty())
        node.Fail("a \"Texture\" kind needs a \"WholeSprite\"");
    if (node.Has("EffectAudioClip"))
        EffectAudioClip = node["EffectAudioClip"].Sound();
}

std::string HexVisuals::GetSprite(EnvironmentType environment) const {
    // Without this, the fallback to front() below would read from an empty list.
    if (SpriteData.empty())
        return {};
    const auto own = std::ranges::find(SpriteData, environment, &HexSpriteData::EnvType);
    // An environment without an entry of its own takes the first in the list, whichever
    // environment that is for. GetColor falls back differently.
    const HexSpriteData& entry = own != SpriteData.end() ? *own : SpriteData.front();
    return entry.SpriteVariations.empty() ? std::string() : Looks().Pick(entry.SpriteVariations);
}

// Empty for a kind of another sprite type. GetTextureSprite does the same for its own type, so at
// most one of the two gives a sprite for a tile.
std::string HexVisuals::GetEnvironmentSprite(EnvironmentType environment) const {
    return SpriteType == ::SpriteType::Environment ? GetSprite(environment) : std::string();
}

std::string HexVisuals::GetTextureSprite() const {
    return SpriteType == ::SpriteType::Texture ? WholeSprite : std::string();
}

std::string HexVisuals::GetColor(EnvironmentType environment) const {
    const auto own = std::ranges::find(SpriteData, environment, &HexSpriteData::EnvType);
    if (own != SpriteData.end())
        return own->Color;
    // Searched from the back, so the last entry for Any wins: with "#111111" and then "#222222"
    // both under Any, the colour is "#222222". Without such an entry the tile is white, which
    // leaves a sprite's colours as they are when multiplied.
    const auto any = std::ranges::find(SpriteData | std::views::reverse, EnvironmentType::Any, &HexSpriteData::EnvType);
    return any != std::ranges::end(SpriteData | std::views::reverse) ? any->Color : "#ffffff";
}

HexDataType::HexDataType(const ContentNode& node) {
    ReadRules(node);
    node.Read("Symbol", Symbol);
    node.Read("Visuals", Visuals);
    // Must come before the reset below, or the record's summons would overwrite the zero.
    node.Read("Stats", Stats);
    // A tile lends no summons, whatever its record says.
    Stats.MaxSummons = 0;
    // An empty symbol passes, so a kind may go without one.
    if (Symbol.size() > 1 || Symbol == " ")
        node["Symbol"].Fail("must be one visible character");
}

// Builds a kind from a record that keeps its stats under "StatsHolder". The symbol and the visuals
// are not read here and stay at their defaults.
HexDataType HexDataType::FromTitleData(const ContentNode& node) {
    HexDataType kind;
    kind.ReadRules(node);
    node.Read("StatsHolder", kind.Stats);
    kind.Stats.MaxSummons = 0;
    return kind;
}

void HexDataType::ReadRules(const ContentNode& node) {
    Id = node.Get<int>("Id");
    Name = node.Get<std::string>("Name");
    // Set before the reading, so that a kind whose record leaves the cost untouched ends with 0.
    Cost = 0;
    node.Read("IsVisibilityBlocked", IsVisibilityBlocked);
    node.Read("IsTargetable", IsTargetable);
    node.Read("Cost", Cost);
    node.Read("Danger", Danger);
    node.Read("TileType", Type);
    node.Read("Effects", Effects);
}

// Gives one line for each trait worth telling, in a fixed order, and skips those at zero. A plain
// tile gives an empty list.
std::vector<std::string> HexDataType::GetDetailPieces() const {
    using SpriteAssetUtility::GetStatIcon;

    std::vector<std::string> lines;
    if (IsImpassable())
        lines.emplace_back("Impassable");
    // A cost of 0 or 1 is not mentioned; 2 is the first to get a line.
    if (Cost > 1)
        lines.push_back(fmt::format("Move cost: {} {}", Cost, GetStatIcon(AssetStatIcon::MP)));
    if (IsVisibilityBlocked)
        lines.emplace_back(Strings::BlockVisibility);
    if (Effects.DamagePercentage != 0) {
        lines.push_back(SkillStringUtility::GetBaseDamagePerString(DamageType::Neutral, Effects.DamagePercentage) +
                        " at start of turn");
    }
    if (Effects.Heal != 0)
        lines.push_back(fmt::format("Restore {} {} at start of turn", Effects.Heal, GetStatIcon(AssetStatIcon::HP)));
    if (Effects.MP != 0)
        lines.push_back(PointsLine(Effects.MP, AssetStatIcon::MP));
    if (Effects.AP != 0)
        lines.push_back(PointsLine(Effects.AP, AssetStatIcon::AP));
    // The damage bonuses are fractions shown as percentages, while the healing below is a plain
    // number with its sign, so that 5 reads "+5".
    if (Stats.PhysicalDamagePer != 0)
        lines.push_back(DamageBonusLine(Stats.PhysicalDamagePer, AssetStatIcon::Physical));
    if (Stats.MagicalDamagePer != 0)
        lines.push_back(DamageBonusLine(Stats.MagicalDamagePer, AssetStatIcon::Magical));
    if (Stats.Healing != 0)
        lines.push_back(fmt::format("{:+} {}", Stats.Healing, GetStatIcon(AssetStatIcon::Healing)));
    // Both conditions are needed: an object that can't be targeted is not called destructible, nor
    // is a targetable tile of another type.
    if (IsTargetable && Type == TileType::Object)
        lines.emplace_back(Strings::Destructibe);
    if (!Effects.RemovedStatuses.empty())
        lines.push_back(StatusStringUtility::GetRemovedSkillDescription(Effects.RemovedStatuses));
    return lines;
}

std::string HexDataType::GetDetails(int spaces) const {
    return CreateDetailsString(GetDetailPieces(), spaces);
}

// The number of spaces matters only as zero or not. For "A" and "B", zero gives the two on lines
// of their own without indent, while 1 and 5 alike put one space before A and three before B.
std::string HexDataType::CreateDetailsString(const std::vector<std::string>& pieces, int spaces) {
    std::string details;
    for (const std::string& piece : pieces) {
        if (piece.empty())
            continue;
        // Since empty pieces are skipped, an empty result means that this is the first piece, even
        // if blanks came before it.
        if (details.empty())
            details += spaces != 0 ? " " : "";
        else
            details += spaces != 0 ? "\n   " : "\n";
        details += piece;
    }
    return details;
}

std::string HexDataType::GetBulletedDetails() const {
    std::vector<std::string> lines = GetDetailPieces();
    for (std::string& line : lines)
        line = SpriteAssetUtility::GetIcon(AssetMiscIcon::Bullet) + " " + line;
    // The join puts line breaks only between the lines, so there is none at the end, and a tile
    // with nothing to tell gives an empty string.
    return fmt::format("{}", fmt::join(lines, "\n"));
}
