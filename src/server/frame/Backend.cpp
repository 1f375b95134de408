/*
 * Carries requests from message text to committed answers. On a database of one server, Handle
 * runs a batch in one transaction with a nested one for each call; on a shared database each call
 * commits by itself. Both ways lead through Answer, which turns failures into error answers, and
 * Run, which checks the session and either replays a stored result or calls the handler. Commit
 * opens the database on demand and runs its work again after a conflict, so that work must
 * overwrite or reset what it captures.
 */
#include "server/frame/Backend.h"

#include "contract/BackendFunctions.h"
#include "server/frame/Log.h"
#include "server/player/Accounts.h"

#include <fmt/format.h>

namespace server {
namespace {

// The first try counts, so a conflict is retried at most seven times.
constexpr int kMaxAttempts = 8;
/// A client sends one change at a time, so only its latest answers can be missing. Counted by device, because play
/// on one must not push out what another has yet to ask for.
constexpr int kAnswersKeptPerDevice = 64;

// Nothing is read back, so on a shared database the answer goes with the commit. Every so many answers of a device,
// the oldest are let go.
void StoreAnswer(Database& database, const Session& session, const std::string& requestId, const std::string& result) {
    const std::int64_t serial = session.LastSerial + 1;
    // No columns are named, so the values must stay in the order of the table's columns.
    database.Write("INSERT INTO answers VALUES (?, ?, ?, ?, ?)", session.PlayerId, requestId, session.Device, serial,
                   result);
    // At serial 128 the answers up to 64 go and 65 to 128 stay; by serial 191, just before the
    // next round, 127 are kept.
    if (serial % kAnswersKeptPerDevice == 0) {
        database.Write("DELETE FROM answers WHERE player_id = ? AND device = ? AND serial <= ?", session.PlayerId,
                       session.Device, serial - kAnswersKeptPerDevice);
    }
}

// As net::Encode, around a result that is already JSON text.
std::string EncodeAnswer(const std::string& requestId, const std::string& result) {
    return R"({"id":)" + net::Serialize(requestId) + R"(,"result":)" + result + "}";
}

std::string Refuse(const std::string& requestId, BackendError error) {
    return net::Encode(net::Answer{requestId, {}, std::move(error)});
}

// There may be fewer addresses than messages. The static empty string outlives the call, so the
// reference stays valid.
const std::string& GetAddress(std::span<const std::string> addresses, size_t index) {
    static const std::string none;
    return index < addresses.size() ? addresses[index] : none;
}

// The cause goes to the log alone; the client gets a general message.
std::string RefuseAsFault(const net::Request& request, const std::exception& fault) {
    LogError(fmt::format("{} failed: {}", request.Function, fault.what()));
    return Refuse(request.Id, {BackendErrorCode::InternalError, "The server could not carry out the request"});
}

} // namespace

Backend::Backend(Settings settings) : m_World(std::move(settings)) {}

std::vector<std::string> Backend::Handle(std::span<const std::string> messages, std::span<const std::string> addresses,
                                         Deadline deadline) {
    std::vector<std::string> answers;
    try {
        if (!Connect().IsShared()) {
            answers = HandleTogether(messages, addresses, deadline);
            Sync();
            return answers;
        }
        for (const std::string& message : messages) {
            // Each message has a Commit of its own, so a conflict reruns that call alone. The
            // number of answers so far is also the index of the current message.
            answers.push_back(
                Answer(message, GetAddress(addresses, answers.size()), [this](const Work& work) { Commit(work); }));
        }
    } catch (const StorageError& failure) {
        // The calls after the failed one are not tried either, so that none overtakes it.
        const BackendError error = OnUnavailable(failure);
        // On a shared database the answers already committed are kept: if the second of three
        // messages fails, the first keeps its answer and the other two are refused.
        for (const std::string& message : messages.subspan(answers.size())) {
            answers.push_back(Refuse(net::DecodeRequest(message).value_or(net::Request()).Id, error));
        }
    }
    return answers;
}

std::vector<std::string> Backend::HandleBeforeSync(std::span<const std::string> messages,
                                                   std::span<const std::string> addresses, Deadline deadline) {
    try {
        return HandleTogether(messages, addresses, deadline);
    } catch (const StorageError& failure) {
        const BackendError error = OnUnavailable(failure);
        std::vector<std::string> answers;
        // A failure of the shared commit leaves no answers behind, so every message is refused,
        // even one whose call had already run.
        for (const std::string& message : messages) {
            answers.push_back(Refuse(net::DecodeRequest(message).value_or(net::Request()).Id, error));
        }
        return answers;
    }
}

std::function<void()> Backend::GetCommitSync() const {
    return m_Database ? m_Database->GetSync() : nullptr;
}

void Backend::Sync() const {
    if (const std::function<void()> sync = GetCommitSync()) {
        sync();
    }
}

// A commit costs a disk flush, so calls that arrive together share one; each can still roll back alone.
std::vector<std::string> Backend::HandleTogether(std::span<const std::string> messages,
                                                 std::span<const std::string> addresses, Deadline deadline) {
    std::vector<std::string> answers;
    Commit([&](Database& database) {
        // Commit may run this again after a conflict; answers left from the earlier attempt would
        // be given twice and shift the address index.
        answers.clear();
        for (const std::string& message : messages) {
            // Looked at between calls, so one under way is not cut short. The result may then hold
            // fewer answers than there are messages.
            if (!answers.empty() && std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            answers.push_back(Answer(message, GetAddress(addresses, answers.size()), [&](const Work& work) {
                // A failing call leaves this scope before Answer catches its exception, so the
                // nested transaction ends uncommitted while the outer one goes on to the next
                // message.
                Transaction call(database, Transaction::Scope::Nested);
                work(database);
                call.Commit();
            }));
        }
    });
    return answers;
}

// `runAtomically` decides which transaction the call runs in; the handling of failures is the same
// for both ways.
std::string Backend::Answer(const std::string& message, const std::string& address,
                            const std::function<void(const Work&)>& runAtomically) {
    // Checked before decoding, so an oversized message is not parsed. Its id is therefore unknown
    // and the answer carries an empty one.
    if (message.size() > net::kMaxRequestBytes) {
        return Refuse("", {BackendErrorCode::RequestTooLarge, "The request is too large"});
    }
    const std::optional<net::Request> request = net::DecodeRequest(message);
    if (!request) {
        return Refuse("",
                      {BackendErrorCode::InvalidRequest, "A request is a JSON object of id, function and arguments"});
    }
    try {
        std::string result;
        // Assigned rather than appended, so a rerun replaces the result of the attempt that was
        // rolled back.
        runAtomically([&](Database& database) { result = Run(*request, address, database); });
        return EncodeAnswer(request->Id, result);
    } catch (const Refusal& refusal) {
        return Refuse(request->Id, refusal.GetError());
    } catch (const StorageError& error) {
        // A failed statement is answered as this call's own fault. Other kinds must travel on, to
        // be retried by Commit or reported by Handle; the std::exception handler below would
        // swallow them.
        if (error.GetKind() != StorageError::Kind::Statement) {
            throw;
        }
        return RefuseAsFault(*request, error);
    } catch (const std::exception& fault) {
        return RefuseAsFault(*request, fault);
    }
}

std::string Backend::Run(const net::Request& request, const std::string& address, Database& database) {
    const auto found = m_World.Defined.Endpoints.find(request.Function);
    Require(found != m_World.Defined.Endpoints.end(), BackendErrorCode::UnknownFunction,
            "The server has no function " + request.Function);
    const auto& [access, handler, answersEndedSession] = found->second;

    Context context(m_World, database, request.Arguments);
    context.SetAddress(address);
    const bool isCalledByPlayer = access != Definitions::Access::Public;
    // The hooks' reads do not wait on the session's: on a shared database both go in one message.
    if (isCalledByPlayer) {
        Accounts(context).PrefetchSession(request.SessionTicket, request.Id);
    }
    RunTransactionHooks(context);
    std::optional<Session> session;
    if (isCalledByPlayer) {
        session = Accounts(context).FindSession(request.SessionTicket, request.Id);
        // Endpoints marked this way report an ended session as an ordinary result, not as an
        // error.
        if (!session && answersEndedSession) {
            return nlohmann::json{{BackendFunctions::InvalidSessionTicketKey, false}}.dump();
        }
        Require(session.has_value(), BackendErrorCode::NotAuthenticated, "The session has ended. Log in again");
        context.SetCaller(session->PlayerId);
    }
    const bool isChange = access == Definitions::Access::Change;
    // Change is not Public, so the check above has made sure of a session here. A stored result is
    // returned without calling the handler, so a repeated request does not make its change twice.
    if (isChange && session->StoredResult) {
        return *session->StoredResult;
    }
    const std::string result = context.SerializeAnswer(handler(context));
    // Written in the same transaction as the handler's changes, so both are kept or neither is. A
    // handler that throws stores no answer.
    if (isChange) {
        StoreAnswer(database, *session, request.Id, result);
    }
    return result;
}

// The work may run several times when commits conflict, so what it captures must be set afresh on
// each run.
void Backend::Transact(const std::function<void(Context&)>& work) {
    try {
        Commit([&](Database& database) {
            Context context(m_World, database);
            RunTransactionHooks(context);
            work(context);
        });
        Sync();
    } catch (const StorageError& error) {
        if (error.GetKind() == StorageError::Kind::Unavailable) {
            // Called for its effects, closing a shared connection and logging the outage; the
            // error it returns is for clients and is dropped.
            OnUnavailable(error);
        }
        throw;
    }
}

void Backend::RunTransactionHooks(Context& context) const {
    for (const auto& hook : m_World.Defined.TransactionHooks) {
        hook(context);
    }
}

void Backend::Commit(const Work& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            // Declared inside the try, so a failed attempt's transaction has ended before the next
            // begins, and a failure to open takes the same path.
            Transaction transaction(Connect());
            work(*m_Database);
            transaction.Commit();
            // Forgotten after a success, so that a later outage with the same text is logged
            // again.
            m_LastOutage.clear();
            return;
        } catch (const StorageError& error) {
            if (error.GetKind() != StorageError::Kind::Conflict || attempt == kMaxAttempts) {
                throw;
            }
        }
    }
}

void Backend::OpenAhead() {
    try {
        Connect();
    } catch (const std::exception&) {
        // Still closed, so the first call tries again.
    }
}

Database& Backend::Connect() {
    if (!m_Database) {
        auto database = std::make_unique<Database>(m_World.Setup.Database);
        Migrate(*database, m_World.Defined.Migrations);
        // Kept only once the migrations have succeeded; after a failure the next call starts from
        // a new connection.
        m_Database = std::move(database);
    }
    return *m_Database;
}

BackendError Backend::OnUnavailable(const StorageError& error) {
    // Read before the reset below, because the message at the end depends on it.
    const bool wasOpen = m_Database != nullptr;
    if (wasOpen && m_Database->IsShared() && error.GetKind() == StorageError::Kind::Unavailable) {
        m_Database.reset();
    }
    // Logs a text once while it repeats: outages A, A, B give two warnings.
    if (std::exchange(m_LastOutage, error.what()) != error.what()) {
        LogWarning(fmt::format("The database is unavailable: {}", error.what()));
    }
    // A player is told what is wrong with their own save file, but nothing about a host's machine.
    if (!m_World.Setup.IsEmbedded) {
        return {BackendErrorCode::ServiceUnavailable, "The server cannot reach its database"};
    }
    return {BackendErrorCode::ServiceUnavailable,
            wasOpen ? fmt::format("Your progress cannot be saved: {}", error.what()) : error.what()};
}

} // namespace server
