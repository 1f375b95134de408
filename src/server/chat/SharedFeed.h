#pragma once

#include "server/store/Announcements.h"

#include <set>
#include <string>
#include <vector>

namespace server {

class Backend;
class Context;

/// The event feed of the servers that share one database. Each line is kept there for a while, with its sender's
/// allowance, and announced to the others, so that a server that was deaf for a moment reads what it missed.
class SharedFeed {
public:
    /// What a server hears of the others' lines.
    struct Heard {
        /// Sent before this server first listened: for the history alone.
        std::vector<std::string> Earlier;
        /// To pass on.
        std::vector<std::string> New;
    };

    /// Lines of others longer than this are not passed on. `heard` is called on another thread when some are there.
    SharedFeed(const std::string& database, size_t maxLineBytes, std::function<void()> heard);

    /// Takes one line from the player's allowance, shared by every server: `burst` at once, then `perSecond`.
    bool TakeAllowance(Context& call, const std::string& playerId, double perSecond, int burst) const;
    /// Keeps the line and announces it to the others. A failure is logged: the line then reached only this server.
    void Announce(Backend& backend, const std::string& line);
    /// What the others have sent since the last call, without waiting.
    Heard Take();

private:
    /// Adds the line of an announcement, unless heard already or this server's own.
    void Pass(std::string_view announced, std::vector<std::string>& lines);
    /// False for a line that has been heard already.
    bool Note(std::int64_t serial);

    AnnouncementListener m_Others;
    size_t m_MaxLineBytes;
    std::string m_Tag;
    bool m_HasListened = false;
    /// The lines heard lately, this server's own among them, by their number.
    std::set<std::int64_t> m_Heard;
};

} // namespace server
