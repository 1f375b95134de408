#pragma once

#include "server/frame/Context.h"

namespace server {

/// Whether the caller has rolled the mode's loot on this UTC day, and so has had its first-run bonus.
bool HasRolledToday(Context& call, const std::string& mode);
void MarkRolledToday(Context& call, const std::string& mode);

} // namespace server
