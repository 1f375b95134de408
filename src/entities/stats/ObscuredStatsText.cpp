/*
 * Turns stat blocks into the texts that lists and descriptions show. A block is first unrolled
 * into ShownStat values in a fixed order; each formats itself, and gives an empty string when it
 * has nothing to show. The join helpers then skip the empty pieces, so callers need not filter.
 * HP, AP and MP are the pools: several methods print them as plain totals through WithPools, while
 * other stats appear as signed changes.
 */
#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/stats/ObscuredStats.h"
#include "foundation/text/SpriteAssetUtility.h"

#include <fmt/format.h>

namespace {

using enum AssetStatIcon;

/// One stat as a text shows it.
struct ShownStat {
    AssetStatIcon Icon;
    float Value;
    bool IsFraction;

    // The type of the argument chooses the format: an int is shown as it is, a float as a
    // percentage. Changing a stat's type in ObscuredStats therefore changes its text.
    ShownStat(AssetStatIcon icon, int value) : Icon(icon), Value(static_cast<float>(value)), IsFraction(false) {}
    ShownStat(AssetStatIcon icon, float value) : Icon(icon), Value(value), IsFraction(true) {}

    bool IsPool() const { return Icon == HP || Icon == AP || Icon == MP; }

    /// "+15%" or "-2"; empty for zero, and when `type` leaves it out.
    std::string Signed(StatType type) const {
        // The comparison names the filter that shuts this sign out: -2 is dropped under Positive,
        // and 3 under Negative.
        if (Value == 0 || type == (Value > 0 ? StatType::Negative : StatType::Positive))
            return {};
        // Rounds the size without its sign, which is put in front separately: -0.154 becomes 15
        // and then "-15%".
        const long size = std::lround(std::abs(IsFraction ? Value * 100 : Value));
        return fmt::format("{}{}{}", Value > 0 ? '+' : '-', size, IsFraction ? "%" : "");
    }

    std::string Beside(std::string_view text, bool textFirst, StatType type) const {
        const std::string value = Signed(type);
        // The label goes too when the value is hidden, so no icon is left standing alone.
        if (value.empty())
            return {};
        return textFirst ? fmt::format("{} {}", text, value) : fmt::format("{} {}", value, text);
    }

    std::string Colored(std::string_view text, StatType type) const {
        const std::string value = Signed(type);
        // Green marks a gain and red a loss; zero never gets this far because Signed is empty for
        // it.
        return value.empty() ? "" : fmt::format("{}: <color={}>{}</color>", text, Value > 0 ? "green" : "red", value);
    }

    std::string ColoredWithName() const {
        return Colored(SpriteAssetUtility::GetIconAndShortName(Icon), StatType::All);
    }
};

std::vector<ShownStat> InTextOrder(const ObscuredStats& stats) {
    // This order governs the running texts; GetStatAssetIcons has a different one for lists.
    // MagicFind is an int, so 250 appears as "+250" with no percent sign. MaxSummons is not shown.
    return {{Physical, stats.PhysicalDamagePer},
            {Magical, stats.MagicalDamagePer},
            {Critical, stats.CriticalPer},
            {Range, stats.Range},
            {Healing, stats.Healing},
            {HP, stats.MaxHP},
            {MP, stats.MaxMP},
            {AP, stats.MaxAP},
            {PhysResistance, stats.PhysicalResistancePer},
            {MagResistance, stats.MagicalResistancePer},
            {NeutralResistance, stats.NeutralResistancePer},
            {MagicFind, stats.MagicFind}};
}

std::vector<std::string> IconPieces(const ObscuredStats& stats, bool iconFirst, StatType type) {
    std::vector<std::string> pieces;
    for (const ShownStat& stat : InTextOrder(stats))
        pieces.push_back(stat.Beside(SpriteAssetUtility::GetIcon(stat.Icon), iconFirst, type));
    return pieces;
}

std::string JoinFilled(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The separator goes in only between two filled pieces: "", "a", "", "b" joined with a
        // blank gives "a b".
        if (!text.empty() && !piece.empty())
            text += separator;
        text += piece;
    }
    return text;
}

/// HP, AP and MP as plain numbers, and every other stat as in any list.
std::string WithPools(const ObscuredStats& stats, AssetStatIcon icon, int hp, int ap, int mp) {
    if (icon == HP || icon == AP || icon == MP)
        return std::to_string(icon == HP ? hp : icon == AP ? ap : mp);
    // Passing false matters: with true, GetStatString would call back into this function.
    return stats.GetStatString(icon, false);
}

} // namespace

const std::vector<AssetStatIcon>& ObscuredStats::GetStatAssetIcons() {
    // Range, Healing and MagicFind need their full names because inside a member function the
    // struct's own members of those names hide the enumerators.
    static const std::vector icons{HP,
                                   AP,
                                   MP,
                                   Critical,
                                   AssetStatIcon::Range,
                                   Physical,
                                   Magical,
                                   PhysResistance,
                                   MagResistance,
                                   NeutralResistance,
                                   AssetStatIcon::Healing,
                                   AssetStatIcon::MagicFind};
    return icons;
}

std::string ObscuredStats::ToOneLineIconString(bool spaces, bool iconFirst) const {
    // With `spaces` false the pieces stand directly side by side, where ToIconString would break
    // the line.
    return CreateOneLineDetailsString(IconPieces(*this, iconFirst, StatType::All), spaces);
}

std::string ObscuredStats::ToIconString(bool spaces, StatType type) const {
    return CreateDetailsString(IconPieces(*this, true, type), spaces);
}

std::string ObscuredStats::ToColoredTextIconString(bool spaces) const {
    std::vector<std::string> pieces;
    for (const ShownStat& stat : InTextOrder(*this))
        pieces.push_back(stat.ColoredWithName());
    return CreateDetailsString(pieces, spaces);
}

std::string ObscuredStats::ToEntityTextIconString() const {
    std::vector<std::string> pieces;
    // The pools lead the text in the order HP, AP, MP, written as unsigned totals such as "name:
    // 100". A pool of zero is left out.
    for (const auto& [icon, value] : {std::pair{HP, MaxHP}, {AP, MaxAP}, {MP, MaxMP}})
        pieces.push_back(GetEntityString(SpriteAssetUtility::GetIconAndShortName(icon), value));
    for (const ShownStat& stat : InTextOrder(*this)) {
        // The pools are already in the text, so the second pass skips them.
        if (!stat.IsPool())
            pieces.push_back(stat.ColoredWithName());
    }
    return CreateDetailsString(pieces, false);
}

std::string ObscuredStats::GetStatString(AssetStatIcon icon, bool player) const {
    using namespace GameConfigurations;
    // The block holds only what is added to a hero, so the base values come on top: a MaxHP of 20
    // shows as PlayerBaseHP + 20.
    if (player)
        return WithPools(*this, icon, MaxHP + PlayerBaseHP, MaxAP + PlayerBaseAP, MaxMP + PlayerBaseMP);

    for (const ShownStat& stat : InTextOrder(*this)) {
        if (stat.Icon != icon)
            continue;
        // Handled before formatting, because Signed would give an empty text and a list row needs
        // a visible zero.
        if (stat.Value == 0)
            return stat.IsFraction ? "0%" : "0";
        // A pool reads "+20", while any other stat passes through Beside with an empty label and
        // so begins with a blank, as in " +15%".
        return stat.IsPool() ? stat.Signed(StatType::All) : stat.Beside("", true, StatType::All);
    }
    // Reached for an icon that stands for no stat in the list, such as None.
    return {};
}

std::string ObscuredStats::GetEntityStatString(AssetStatIcon icon) const {
    // Here the block's own maxima are the full totals, with no player base added.
    return WithPools(*this, icon, MaxHP, MaxAP, MaxMP);
}

std::string ObscuredStats::GetMatchStatString(AssetStatIcon icon, const IEntity* entity) const {
    if (!entity)
        return {};
    // Pools come from the fighter's present maxima, and the remaining stats from this block, so
    // the two should belong to the same fighter.
    return WithPools(*this, icon, entity->GetHitpoints()->GetMax(), entity->GetMaxAP(), entity->GetMaxMP());
}

bool ObscuredStats::IsValidStatString(std::string_view statText) {
    // The two literals are the zero texts that GetStatString gives for whole numbers and for
    // fractions.
    return !statText.empty() && statText != "0" && statText != "0%";
}

std::string ObscuredStats::GetPerString(std::string_view text, float stat, bool textFirst, StatType type) {
    // The icon is not used by Beside or Colored, so None will do. The float argument selects the
    // percentage form: 0.15 gives "+15%".
    return ShownStat(None, stat).Beside(text, textFirst, type);
}

std::string ObscuredStats::GetString(std::string_view text, int stat, bool textFirst, StatType type) {
    // The int argument selects the whole-number form, so 3 gives "+3".
    return ShownStat(None, stat).Beside(text, textFirst, type);
}

std::string ObscuredStats::GetColoredPerString(std::string_view text, float stat, StatType type) {
    return ShownStat(None, stat).Colored(text, type);
}

std::string ObscuredStats::GetColoredString(std::string_view text, int stat, StatType type) {
    return ShownStat(None, stat).Colored(text, type);
}

std::string ObscuredStats::GetEntityString(std::string_view text, int stat) {
    return stat == 0 ? "" : fmt::format("{}: {}", text, stat);
}

std::string ObscuredStats::GetStatString(int stat) {
    // Zero is set apart because the sign format would write it as "+0".
    return stat == 0 ? "0" : fmt::format("{:+}", stat);
}

std::string ObscuredStats::CreateDetailsString(const std::vector<std::string>& pieces, bool spaces) {
    return JoinFilled(pieces, spaces ? " " : "\n");
}

std::string ObscuredStats::CreateOneLineDetailsString(const std::vector<std::string>& pieces, bool spaces) {
    return JoinFilled(pieces, spaces ? " " : "");
}
