#pragma once

#include "engine/core/OrderedMap.h"
#include "skills/SkillEnums.h"

#include <string>

enum class StatusType;

/// The lines of a description that name statuses. In a list of statuses, each entry stands for one stack.
namespace StatusStringUtility {

std::string GetStatusNameColored(StatusType type);
/// The stacks of each kind, in the order of first mention.
OrderedMap<StatusType, int> GetStatusMap(const std::vector<StatusType>& statusTypes);
/// One "Apply ..." line for each kind.
std::vector<std::string> GetSkillDescription(const std::vector<StatusType>& statusTypes, StatusTargetType targetType);
std::string GetRemovedSkillDescription(const std::vector<StatusType>& statusTypes);

} // namespace StatusStringUtility
