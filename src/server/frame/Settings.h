#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// Where the build and the installer put content/: ../share/hexbound/content, seen from the program.
std::string GetDefaultContentDirectory();

/// How a server is set up.
struct Settings {
    /// A postgres:// URL, the path of a SQLite file, or ":memory:".
    std::string Database = ":memory:";
    std::string ContentDirectory = GetDefaultContentDirectory();
    /// Called on the server's thread.
    std::function<std::chrono::system_clock::time_point()> Clock = std::chrono::system_clock::now;
    /// Without a seed every start rolls differently.
    std::optional<std::uint64_t> Seed;
    /// Whether unverified sign-in codes and unpaid purchases are accepted.
    bool AllowStandIns = false;
    /// Whether the server runs inside the game, for the one player at this machine.
    bool IsEmbedded = false;
    /// How long a ticket is good for after its login, so that a stolen one is soon of no use. Inside the game, where
    /// no ticket crosses a network, it never runs out.
    std::chrono::seconds SessionLength = std::chrono::hours(24);
    /// The accounts that one network address may create in a day; players on this machine are not counted.
    int NewAccountsPerAddress = 20;
    /// Where the players of other servers that share the database reach this one's rooms, as ws:// or wss://.
    std::string RoomAddress;
    /// Has the services updated soon; work that a service hands to a thread of its own calls it, from that thread,
    /// once it has something for them. May be empty, where the services are updated by hand.
    std::function<void()> Wake;
};

} // namespace server
