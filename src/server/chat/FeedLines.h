#pragma once

#include "server/chat/FeedSubjects.h"
#include "server/player/Deeds.h"

#include <optional>
#include <string>

namespace server {

/// The lines of the event feed, built here from what a game reports: the deed is one that the game reports, the name
/// is the sender's own, and whatever else the report holds is shown as text, never read as mark-up.
namespace FeedLines {

/// The line to publish for a report by the player of those deeds; nothing for a report that no game makes, that names
/// a thing that the content does not hold, or that tells of a floor, a wave or a beaten rival that the sender's own
/// records do not show.
std::optional<std::string> Rebuild(const std::string& report, const Deeds& sender, const FeedSubjects& subjects);

/// As the game writes text into mark-up: every bracket becomes the tag that stands for one.
std::string Escape(const std::string& text);

} // namespace FeedLines

} // namespace server
