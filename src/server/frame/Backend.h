#pragma once

#include "net/Wire.h"
#include "server/frame/Context.h"

#include <set>
#include <span>

namespace server {

/// Runs calls against the database: checks the session, replays what has run before, and commits. For one thread.
class Backend {
public:
    /// Throws when the content is wrong. The database is opened when it is first needed, and again after a failure.
    explicit Backend(Settings settings);

    using Deadline = std::chrono::steady_clock::time_point;

    /// Answers each message, in order. When this returns, every change that an answer reports is durable. Each may
    /// come with the network address that sent it (see Peer::Address). Where calls share a commit, those that would
    /// start after the deadline are left unanswered, but never the first.
    std::vector<std::string> Handle(std::span<const std::string> messages, std::span<const std::string> addresses = {},
                                    Deadline deadline = Deadline::max());
    /// As Handle on a database of one server, but the commit need not have reached the disk yet: the answers are given
    /// only once the sync that GetCommitSync answers has run, after this returned.
    std::vector<std::string> HandleBeforeSync(std::span<const std::string> messages,
                                              std::span<const std::string> addresses, Deadline deadline);
    /// Makes every commit so far durable, on any thread, for as long as it is kept; empty where each commit is durable
    /// as it returns, or while the database is closed.
    std::function<void()> GetCommitSync() const;

    /// Runs work that no client called for, such as recording a match, in a transaction. Throws what the work throws.
    void Transact(const std::function<void(Context&)>& work);

    const World& GetWorld() const { return m_World; }
    /// The players whom the room service holds in its lobby or alone in a room: the feed's word that a player is
    /// looking for a match is theirs alone. On the server's thread.
    std::set<std::string>& Searchers() { return m_Searchers; }
    /// Opens the database ahead of the first call. A failure is left for that call to meet again, and to report.
    void OpenAhead();
    /// Closes the database connection; the next call opens it again. On the thread that used it last.
    void Close() { m_Database.reset(); }

private:
    using Work = std::function<void(Database&)>;

    Database& Connect();
    void Commit(const Work& work);
    void Sync() const;
    std::vector<std::string> HandleTogether(std::span<const std::string> messages,
                                            std::span<const std::string> addresses, Deadline deadline);
    std::string Answer(const std::string& message, const std::string& address,
                       const std::function<void(const Work&)>& runAtomically);
    /// The answer's result as JSON text.
    std::string Run(const net::Request& request, const std::string& address, Database& database);
    void RunTransactionHooks(Context& context) const;
    BackendError OnUnavailable(const StorageError& error);

    World m_World;
    std::unique_ptr<Database> m_Database;
    std::string m_LastOutage;
    std::set<std::string> m_Searchers;
};

} // namespace server
