/*
 * Turns lists of statuses into coloured description text. GetStatusMap first folds repeated
 * entries into a count per status, and the apply and remove texts then walk that map, taking names
 * from the enum and colours from the shared Statuses table.
 */
#include "skills/text/StatusStringUtility.h"

#include "engine/core/Enum.h"
#include "entities/statuses/Statuses.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

namespace StatusStringUtility {

namespace {

std::string WithStacks(StatusType type, int stacks) {
    return SkillStringUtility::GetColoredString(fmt::format("{} ({})", EnumName(type), stacks),
                                                Statuses::Instance().GetStatus(type).Color);
}

// The leading blank lets the result follow a name directly. Any type other than Target and Self
// reads as others.
std::string_view Recipient(StatusTargetType targetType) {
    if (targetType == StatusTargetType::Target)
        return {};
    return targetType == StatusTargetType::Self ? " to self" : " to others";
}

} // namespace

std::string GetStatusNameColored(StatusType type) {
    return SkillStringUtility::GetColoredString(EnumName(type), Statuses::Instance().GetStatus(type).Color);
}

OrderedMap<StatusType, int> GetStatusMap(const std::vector<StatusType>& statusTypes) {
    OrderedMap<StatusType, int> stacks;
    // Counting relies on a new key starting at zero: the list A, B, A ends as A 2, B 1.
    for (StatusType type : statusTypes)
        ++stacks[type];
    return stacks;
}

std::vector<std::string> GetSkillDescription(const std::vector<StatusType>& statusTypes, StatusTargetType targetType) {
    std::vector<std::string> lines;
    for (const auto& [type, stacks] : GetStatusMap(statusTypes)) {
        // A single stack is named without its count, while the status's own description still
        // receives it.
        lines.push_back(
            fmt::format("Apply {}{} ({})", stacks > 1 ? WithStacks(type, stacks) : GetStatusNameColored(type),
                        Recipient(targetType), Statuses::Instance().GetStatus(type).GetDescription(stacks)));
    }
    return lines;
}

std::string GetRemovedSkillDescription(const std::vector<StatusType>& statusTypes) {
    std::string names;
    // Unlike in the apply lines, the count is shown even for one stack.
    for (const auto& [type, stacks] : GetStatusMap(statusTypes))
        names += (names.empty() ? "" : ", ") + WithStacks(type, stacks);
    return "Remove " + names;
}

} // namespace StatusStringUtility
