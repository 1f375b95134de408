#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class ContentNode;
class IEntity;
enum class AssetStatIcon;

enum class Stat {
    AP,
    MP,
    HP,
    PhysicalDamage,
    MagicalDamage,
    Range,
    Healing,
    Critical,
    MagicFind,
    PhysicalResistance,
    MagialResistance,
    NeutralResistance
};

/// One listed value of a stat block.
struct StatData {
    ::Stat Stat = ::Stat::AP;
    float Value = 0;
    /// False for the stats that are fractions.
    bool IsInteger = false;

    int ValueInt() const { return static_cast<int>(Value); }
};

/// Which values a text shows.
enum class StatType { All, Positive, Negative };

/// How a fighter hits, heals, reaches and resists, or what a thing adds to that. 0.15 is 15 %; nothing is clamped.
///
/// Content and records spell it with any of: PhysicalDamage, MagicalDamage, Critical, Healing, Range, HP, MP, AP,
/// Summons, MagicFind, PhysicalResistance, MagicalResistance, NeutralResistance.
struct ObscuredStats {
    float PhysicalDamagePer = 0;
    float MagicalDamagePer = 0;
    float CriticalPer = 0;
    int Healing = 0;
    int Range = 0;
    int MaxHP = 0;
    int MaxMP = 0;
    int MaxAP = 0;
    /// Counts only as a fighter's base value: `Add` and `Reduce` leave it alone.
    int MaxSummons = 0;
    /// In ten-thousandths of drop chance.
    int MagicFind = 0;
    float PhysicalResistancePer = 0;
    float MagicalResistancePer = 0;
    float NeutralResistancePer = 0;

    ObscuredStats() = default;
    explicit ObscuredStats(const ContentNode& node);
    bool operator==(const ObscuredStats&) const = default;

    void Add(const ObscuredStats& stats);
    void Reduce(const ObscuredStats& stats);
    /// Adds to one value; an integer stat takes the whole part.
    void Add(Stat stat, float amount);
    /// An empty block with this one added `count` times.
    ObscuredStats Times(int count) const;

    float GetMagicFindNormalized() const;
    /// Twelve entries in a fixed order, zeros included.
    static std::vector<StatData> GetStatsData(const ObscuredStats& stats);
    /// The order of the stat lists on screen.
    static const std::vector<AssetStatIcon>& GetStatAssetIcons();

    // The stats that are not zero, as mark-up with inline icons.
    std::string ToOneLineIconString(bool spaces, bool iconFirst) const;
    std::string ToIconString(bool spaces, StatType type = StatType::All) const;
    std::string ToColoredTextIconString(bool spaces) const;
    std::string ToEntityTextIconString() const;

    /// The value text of one row of a stat list. For a `player` HP, AP and MP include the hero's own.
    std::string GetStatString(AssetStatIcon icon, bool player) const;
    std::string GetEntityStatString(AssetStatIcon icon) const;
    std::string GetMatchStatString(AssetStatIcon icon, const IEntity* entity) const;
    /// False for a value text that is empty or says zero.
    static bool IsValidStatString(std::string_view statText);

    // Each is empty for zero, and for a value that `type` leaves out.
    static std::string GetPerString(std::string_view text, float stat, bool textFirst, StatType type = StatType::All);
    static std::string GetString(std::string_view text, int stat, bool textFirst, StatType type = StatType::All);
    static std::string GetColoredPerString(std::string_view text, float stat, StatType type = StatType::All);
    static std::string GetColoredString(std::string_view text, int stat, StatType type = StatType::All);
    static std::string GetEntityString(std::string_view text, int stat);

    /// "0", "-3" or "+3".
    static std::string GetStatString(int stat);
    /// Joins the pieces that are not empty with blanks, or else with line breaks.
    static std::string CreateDetailsString(const std::vector<std::string>& pieces, bool spaces);
    static std::string CreateOneLineDetailsString(const std::vector<std::string>& pieces, bool spaces);
};

/// The form in title data and the catalog, which carries no summons. A missing field is zero.
void from_json(const nlohmann::json& json, ObscuredStats& stats);
void to_json(nlohmann::json& json, const ObscuredStats& stats);
