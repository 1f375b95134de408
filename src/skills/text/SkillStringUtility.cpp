/*
 * Builds the rich-text fragments of descriptions by formatting numbers, icon markup and colour
 * tags into strings. Nothing is stored between calls; results depend on the arguments and on icon
 * and rarity lookups. The plain damage and heal phrases call their coloured counterparts with the
 * base equal to the value, which leaves the colour tag out and keeps the wording in one place.
 * Skill-based damage phrases narrow down to GetColoredBaseDamageString unless the skill hurts its
 * caster. Finished pieces meet in Join, which skips empty ones, so a helper returns an empty
 * string when it has nothing to say.
 */
#include "skills/text/SkillStringUtility.h"

#include "engine/text/Text.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/skills/SkillRarity.h"
#include "skills/ScriptableSkill.h"

#include <fmt/format.h>

namespace SkillStringUtility {

namespace {

using SpriteAssetUtility::GetStatIcon;

// A change of range this large leaves every skill at the minimum.
constexpr int kCripplingRange = 50;
constexpr std::string_view kIndent = "   ";

// The text arrives ready-made, so the caller picks the number format and the floats serve only the
// comparison. Base 5 with value 3 wraps it in red, value 7 in green, and value 5 leaves it
// untagged.
std::string Compared(float baseValue, float value, const std::string& text) {
    if (value == baseValue)
        return text;
    return fmt::format("<color={}>{}</color>", value < baseValue ? "red" : "green", text);
}

// Only the plus has to be added, as the minus comes with the number: 2 starts with "+2", -2 with
// "-2", and 0 stays unsigned.
std::string Signed(int value, const std::string& icon) {
    return fmt::format("{}{} {}", value > 0 ? "+" : "", value, icon);
}

// The verb carries the direction, so the number loses its sign: -2 with "Lose" reads "Lose 2".
std::string PointChange(std::string_view verb, int points, const std::string& icon, bool duration) {
    return fmt::format("{} {} {}{}", verb, std::abs(points), icon, duration ? " at start of turn " : "");
}

std::string_view GainOrLose(int points, bool toTarget) {
    if (points > 0)
        return toTarget ? "Target gains" : "Gain";
    return toTarget ? "Target loses" : "Lose";
}

std::string Stacks(int stacks) {
    return fmt::format("{} {}", stacks, stacks > 1 ? "stacks" : "stack");
}

/// How the pieces of a list are marked and kept apart.
struct ListStyle {
    // Goes between pieces that are shown, never before the first or after the last.
    std::string Separator;
    std::string Bullet;
    // Takes the place of Bullet from the indent index on, behind the leading blanks.
    std::string IndentedBullet;
};

// The vector is the caller's own and grows by one entry per call, even for a precooldown of 0,
// whose empty string the loop then skips. Joining the same vector twice would therefore list a
// non-zero precooldown twice.
std::string Join(std::vector<std::string>& pieces, int indentIndex, int precooldown, const ListStyle& style) {
    pieces.push_back(GetPrecooldownString(precooldown));
    std::string text;
    // The index counts empty pieces too, so indentIndex refers to positions in the vector, not to
    // visible lines. For A, an empty piece and B with an index of 2, B is indented although it is
    // the second line shown.
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        if (pieces[i].empty())
            continue;
        // Tests the text instead of the index, so that empty pieces at the front do not leave a
        // leading separator.
        if (!text.empty())
            text += style.Separator;
        // An index of 0 or less turns indenting off instead of indenting everything. The
        // precooldown is an ordinary last piece here: with two pieces and an index of 1, both the
        // second piece and the precooldown are indented.
        text += indentIndex >= 1 && i >= indentIndex ? std::string(kIndent) + style.IndentedBullet : style.Bullet;
        text += " " + pieces[i];
    }
    return text;
}

} // namespace

std::string GetHPIcon() {
    return GetStatIcon(AssetStatIcon::HP);
}

std::string GetAPIcon() {
    return GetStatIcon(AssetStatIcon::AP);
}

std::string GetMPIcon() {
    return GetStatIcon(AssetStatIcon::MP);
}

std::string GetCriticalIcon() {
    return GetStatIcon(AssetStatIcon::Critical);
}

std::string GetHealingIcon() {
    return GetStatIcon(AssetStatIcon::Healing);
}

std::string GetDamageTypeIcon(DamageType type) {
    if (type == DamageType::Neutral)
        return GetStatIcon(AssetStatIcon::Neutral);
    // Whatever is neither neutral nor magical gets the physical icon, and so would a damage type
    // added later.
    return GetStatIcon(type == DamageType::Magical ? AssetStatIcon::Magical : AssetStatIcon::Physical);
}

std::string GetPercentage(float value) {
    return Text::Number(value * 100) + "%";
}

// The comparison runs on floats, which hold whole numbers exactly up to 16,777,216; the text is
// made from the int itself.
std::string GetColoredString(int baseValue, int value) {
    return Compared(static_cast<float>(baseValue), static_cast<float>(value), std::to_string(value));
}

// An unchanged value is written by Text::Number and a changed one by BareDecimal with 2, whereas
// GetColoredFloatString uses Text::Number for both.
std::string GetColoredString(float baseValue, float value) {
    return Compared(baseValue, value, value == baseValue ? Text::Number(value) : Text::BareDecimal(value, 2));
}

std::string GetColoredFloatString(float baseValue, float value) {
    return Compared(baseValue, value, Text::Number(value));
}

// Keeps the first seven characters, so "#ff8800cc" loses its last pair. A shorter string passes
// whole, as substr from position 0 does not throw.
std::string GetColoredString(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", Text::Upper(color.substr(0, 7)), text);
}

// The rarity's colour string supplies the opening tag, so only the closing one is written here.
std::string GetSkillNameString(const ScriptableSkill& skill) {
    return fmt::format("{}{}</color>", SkillRarity::GetColorString(skill.Rarity), skill.Name);
}

// The underline opens after the colour and closes before it, which keeps the tags nested.
std::string GetLinkedSkillNameString(const ScriptableSkill& skill) {
    return fmt::format("{}<u>{}</u></color>", SkillRarity::GetColorString(skill.Rarity), skill.Name);
}

// The fixed keywords below all take their colour from here, so changing it changes them together.
std::string GetKeywordColored(std::string_view keyWord) {
    return fmt::format("<color=#ffc04c>{}</color>", keyWord);
}

std::string GetKillShotString() {
    return GetKeywordColored("Kill Shot: ");
}

std::string GetCriticalHitString() {
    return GetKeywordColored("Critical Hit: ");
}

std::string GetRawCriticalHitString() {
    return GetKeywordColored("Critical Hit");
}

std::string GetLifeStealString() {
    return GetKeywordColored("Lifesteal");
}

std::string GetFriendlyFireString() {
    return GetKeywordColored("Friendly Fire");
}

std::string GetIgnoresVisibilityString() {
    return GetKeywordColored("Ignore Field of View");
}

std::string CreateDetailsString(std::vector<std::string>& pieces, int indentIndex, int precooldown) {
    // Both bullets are the same picture, but the indented one is given a colour of its own.
    return Join(pieces, indentIndex, precooldown,
                {"\n", SpriteAssetUtility::GetIcon(AssetMiscIcon::Bullet),
                 SpriteAssetUtility::GetIcon(AssetMiscIcon::Bullet, "#D2691E")});
}

std::string CreateWritableDetailsString(std::vector<std::string>& pieces, int indentIndex, int precooldown) {
    // The bullets are plain characters and identical, so only the leading blanks tell an indented
    // piece apart.
    return Join(pieces, indentIndex, precooldown, {" | ", "¤", "¤"});
}

std::string CreateDurationDetailsString(std::string_view details) {
    std::string text;
    for (const std::string& line : Text::Split(details, '\n')) {
        if (line.empty())
            continue;
        // The break depends on the text so far, so dropped lines leave no gap: two lines with an
        // empty one between them become two adjacent bullets.
        text += (text.empty() ? "" : "\n") + SpriteAssetUtility::GetIcon(AssetMiscIcon::Bullet) + " " + line;
    }
    return text;
}

// The blanks Join puts before an indented piece, for text that has to line up with such a list.
std::string GetIndentSpaces() {
    return std::string(kIndent);
}

// Zero yields an empty string, which Join relies on to leave the line out.
std::string GetPrecooldownString(int precooldown) {
    if (precooldown == 0)
        return {};
    return fmt::format("Precooldown: {} {}", precooldown, precooldown == 1 ? "round" : "rounds");
}

std::string GetBaseDamageString(DamageType type, int damage) {
    return GetColoredBaseDamageString(type, damage, damage);
}

std::string GetBaseDamageString(const ScriptableSkill& skill, int damage) {
    return GetBaseDamageString(skill.GetDamageType(), damage);
}

// Base 10 with damage 12 reads "Deal 12 ... damage" with the 12 in green; equal numbers stay
// uncoloured.
std::string GetColoredBaseDamageString(DamageType type, int baseDamage, int damage) {
    return fmt::format("Deal {} {} damage", GetColoredString(baseDamage, damage), GetDamageTypeIcon(type));
}

std::string GetColoredBaseDamageString(const ScriptableSkill& skill, int baseDamage, int damage) {
    return GetColoredBaseDamageString(skill.GetDamageType(), baseDamage, damage);
}

std::string GetDamageString(const ScriptableSkill& skill, int damage) {
    return GetColoredDamageString(skill, skill.GetDamageType(), damage, damage);
}

std::string GetAoEDamageString(const ScriptableSkill& skill, int damage) {
    return GetColoredAoEDamageString(skill, damage, damage);
}

std::string GetColoredAoEDamageString(const ScriptableSkill& skill, int baseDamage, int damage) {
    // The extra words appear only when the skill can be cast on its caster, where the area lies
    // around the caster.
    return GetColoredBaseDamageString(skill, baseDamage, damage) +
           (skill.HasCastableTarget(TargetType::Self) ? " to nearby enemies" : "");
}

std::string GetColoredDamageString(const ScriptableSkill& skill, int baseDamage, int damage) {
    return GetColoredDamageString(skill, skill.GetDamageType(), baseDamage, damage);
}

// The order of the tests matters: an area skill that also affects its caster is described as
// dealing damage, not as a loss of HP. The `type` argument counts only in the last case.
std::string GetColoredDamageString(const ScriptableSkill& skill, DamageType type, int baseDamage, int damage) {
    // An area skill always names its own damage type.
    if (skill.AoeRange > 0)
        return GetColoredAoEDamageString(skill, baseDamage, damage);
    if (skill.HasAffectedTarget(TargetType::Self))
        return fmt::format("Lose {} {}", GetColoredString(baseDamage, damage), GetHPIcon());
    return GetColoredBaseDamageString(type, baseDamage, damage);
}

std::string GetBaseDamagePerString(DamageType type, float damagePer) {
    return fmt::format("Deal {} {} damage of max {}", GetPercentage(damagePer), GetDamageTypeIcon(type), GetHPIcon());
}

// The minus comes from the percentage, so only the plus is added: 0.5 starts with "+50%". Zero
// gets a plus as well, unlike in Signed.
std::string GetDamagePerString(float damagePer, DamageType type) {
    return fmt::format("{}{} {} damage", damagePer < 0 ? "" : "+", GetPercentage(damagePer), GetDamageTypeIcon(type));
}

std::string GetPhysicalPerString(float damagePer) {
    return GetDamagePerString(damagePer, DamageType::Physical);
}

std::string GetMagicalPerString(float damagePer) {
    return GetDamagePerString(damagePer, DamageType::Magical);
}

std::string GetNeutralPerString(float damagePer) {
    return GetDamagePerString(damagePer, DamageType::Neutral);
}

std::string GetDamageProgressString(const ScriptableSkill& skill, int progress, int maxProgress) {
    return fmt::format("+{} {} damage per use (MAX {})", progress, GetDamageTypeIcon(skill.GetDamageType()),
                       maxProgress);
}

std::string GetAllAffectedString(bool selfIncluded) {
    return selfIncluded ? "to all characters" : "to other characters";
}

std::string GetCastedOnAllString() {
    return "Casted to all characters";
}

std::string GetReboundString() {
    return "Rebounds to self on use";
}

std::string GetHealString(int healAmount) {
    return GetColoredHealString(healAmount, healAmount);
}

std::string GetColoredHealString(int baseHeal, int heal) {
    return fmt::format("Restore {} {}", GetColoredString(baseHeal, heal), GetHPIcon());
}

std::string GetHealAmountString(int healAmount) {
    // The "+" in the format writes a sign for zero and above too, so 0 reads "+0" and -3 reads
    // "-3".
    return fmt::format("{:+} {}", healAmount, GetHealingIcon());
}

std::string GetAPString(int ap) {
    return Signed(ap, GetAPIcon());
}

std::string GetMPString(int mp) {
    return Signed(mp, GetMPIcon());
}

// The amount is used twice, for the verb and for the number: -1 to a target reads "Target loses
// 1".
std::string GetAPString(int ap, bool duration, bool toTarget) {
    return PointChange(GainOrLose(ap, toTarget), ap, GetAPIcon(), duration);
}

// The area wording needs both toTarget and castSelf; castSelf alone changes nothing. With both
// set, -2 reads "Affected enemies lose 2".
std::string GetMPString(int mp, bool duration, bool toTarget, bool castSelf) {
    const std::string_view toArea = mp > 0 ? "Affected characters gain" : "Affected enemies lose";
    return PointChange(toTarget && castSelf ? toArea : GainOrLose(mp, toTarget), mp, GetMPIcon(), duration);
}

std::string GetAPReduceDurString(float ap) {
    return fmt::format("Reduce {} by {}", GetAPIcon(), GetPercentage(ap));
}

std::string GetRangeString(int range, bool decrease) {
    // Only a positive range is flipped, so an amount that is already negative does not turn into a
    // gain: with `decrease` set, 2 and -2 both give -2.
    const int change = decrease && range > 0 ? -range : range;
    const std::string icon = GetStatIcon(AssetStatIcon::Range);
    // The limit itself still shows as a number: -50 is written out, while -51 gives the "Set 1"
    // phrase.
    return change < -kCripplingRange ? fmt::format("Set 1 {} to all skills", icon) : Signed(change, icon);
}

std::string GetCritString(float critChance) {
    return fmt::format("{}{} {}", critChance > 0 ? "+" : "", GetPercentage(critChance), GetCriticalIcon());
}

std::string GetAddStacksString(int stacks) {
    return fmt::format("Add {} to each status", Stacks(stacks));
}

std::string GetRemoveStacksString(int stacks) {
    return fmt::format("Remove {} from each status", Stacks(stacks));
}

std::string GetHexSkillInfoString(bool aoE) {
    return aoE ? "Turn tiles to: " : "Turn tile to: ";
}

std::string GetDataString(std::string_view name, float value) {
    return GetDataString(name, value, value, false);
}

// Zero is passed on as an empty string, which the text overload turns into no line at all.
std::string GetDataString(std::string_view name, int value) {
    return GetDataString(name, value == 0 ? std::string() : std::to_string(value));
}

std::string GetDataString(std::string_view name, std::string_view value) {
    return value.empty() ? std::string() : fmt::format("{}: {}", name, value);
}

// The base decides whether the line appears, not the value: a base of 0 raised to 5 gives nothing,
// while a base of 5 lowered to 0 shows a red 0.
std::string GetDataString(std::string_view name, float baseValue, float value, bool per) {
    if (baseValue == 0)
        return {};
    // The sign is added without scaling, so 25 gives "25 %"; GetPercentage, by contrast,
    // multiplies by 100.
    return GetDataString(name, GetColoredFloatString(baseValue, value) + (per ? " %" : ""));
}

} // namespace SkillStringUtility
