#pragma once

#include "server/frame/Context.h"

namespace server {

enum class Credential { Device, Google };

/// Who is logged in with a ticket, and from where.
struct Session {
    std::string PlayerId;
    std::string Device;
    /// The result stored under the id of the call being asked about, if it has run before.
    std::optional<std::string> StoredResult;
    /// The serial of the device's latest stored answer; 0 before its first.
    std::int64_t LastSerial = 0;
};

/// Finds, creates and logs in players. Device ids, sign-in codes and tickets are only ever stored as hashes.
class Accounts {
public:
    explicit Accounts(Context& context) : m_Context(context) {}

    std::optional<Player> Find(Credential kind, const std::string& secret) const;
    Player FindOrCreate(Credential kind, const std::string& secret);
    /// Takes the credential away from any account that had it.
    void Link(const Player& player, Credential kind, const std::string& secret);
    bool HasCredential(const Player& player, Credential kind) const;

    /// Ends the player's earlier session: the newest login wins.
    LoginResult StartSession(const Player& player, const std::string& deviceId);
    /// Nothing for a ticket that has been replaced or has run out. With the result of an earlier run of the call with
    /// this id, in the same statement.
    std::optional<Session> FindSession(const std::string& ticket, const std::string& requestId = {}) const;
    /// Asks for the session ahead of FindSession, so that a shared database can send the question with the next.
    void PrefetchSession(const std::string& ticket, const std::string& requestId) const;
    /// An account counts as new until its payload has been read, so a lost login answer does not skip the introduction.
    void MarkAsKnown(const Player& player);

private:
    void RequireRoomForAccount();

    Context& m_Context;
};

} // namespace server
