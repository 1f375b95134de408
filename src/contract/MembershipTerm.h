#pragma once

/// How long a membership lasts.
namespace MembershipTerm {

inline constexpr int kDays = 30;
/// The read-only record in which the server keeps the day it ends, counted in UTC days since 1970.
inline constexpr const char* kEndDayKey = "member_until";

} // namespace MembershipTerm
