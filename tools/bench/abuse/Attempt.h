#pragma once

#include <string>
#include <vector>

/// One attack on a real server, and what came of it.
struct Attempt {
    std::string Attack;
    /// What the server did, as measured.
    std::string Outcome;
    /// True when the attack reached another player or the host beyond what one honest player could.
    bool IsBreach = false;
    /// Measures that the report gives on their own.
    std::vector<std::pair<std::string, int>> Figures{};
};

/// Where the attacks are aimed: a server that counts this machine's players against its per-address bounds.
struct Target {
    std::string Url;
};

// The attacks, by what they aim at. Each runs against its own players.
/// On servers of its own, whose databases it reads.
std::vector<Attempt> AttackStorage();
std::vector<Attempt> AttackSharedBoards(const Target& target);
std::vector<Attempt> AttackPaidGoods(const Target& target);
std::vector<Attempt> AttackFeedAndNames(const Target& target);
/// Play that reaches the boards, ratings and guilds faster than real play could, and friend requests.
std::vector<Attempt> AttackPacedPlay(const Target& target);
std::vector<Attempt> AttackTheWire(const Target& target);
/// Each starts servers and games of its own.
std::vector<Attempt> AttackStartUp();
/// Plays the real game on folders whose account key or save is lost, against the target and the embedded server.
std::vector<Attempt> AttackLostAccount(const Target& target);
