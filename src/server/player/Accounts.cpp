/*
 * Turns a credential or a ticket into a player. Login looks up the hash of a secret in the
 * credentials table, creates and links an account when there is none, then writes the player's
 * single session row and hands out a fresh ticket. Later calls present that ticket, and one query
 * yields the player, the device and any stored answer to a repeated call. Secrets are hashed
 * before they reach a statement, so lookups compare hashes.
 */
#include "server/player/Accounts.h"

#include "net/Secrets.h"

namespace server {
namespace {

// These words are stored in credentials.kind and matched by the lookups, so changing one cuts
// existing rows off from their accounts.
const char* GetName(Credential kind) {
    return kind == Credential::Device ? "device" : "google";
}

} // namespace

std::optional<Player> Accounts::Find(Credential kind, const std::string& secret) const {
    const SqlValue id = m_Context.Sql().QueryValue(
        "SELECT player_id FROM credentials WHERE kind = ? AND secret_hash = ?", GetName(kind), net::HashSecret(secret));
    return id.IsNull() ? std::nullopt : std::optional(Player(m_Context, id.Text()));
}

Player Accounts::FindOrCreate(Credential kind, const std::string& secret) {
    if (const auto known = Find(kind, secret)) {
        return *known;
    }
    // Checked only once the credential is known to be new, so logging in to an existing account
    // uses up none of the address's allowance.
    RequireRoomForAccount();
    std::string id;
    do {
        id = m_Context.Random().NewId();
    } while (m_Context.FindPlayer(id));
    m_Context.Sql().Execute("INSERT INTO players (id, created) VALUES (?, ?)", id, m_Context.UnixTime());

    // The players row and the credential are both written before the hooks run, so a hook works on
    // an account that exists and can be found.
    Player player(m_Context, id);
    Link(player, kind, secret);
    for (const PlayerHook& hook : m_Context.GetDefinitions().NewAccountHooks) {
        hook(m_Context, player);
    }
    return player;
}

/// Accounts cost nothing to make, so one address could otherwise fill the host's disk with them.
void Accounts::RequireRoomForAccount() {
    const std::string& address = m_Context.Address();
    // Without an address there is nothing to count by, so the account is neither limited nor
    // recorded.
    if (address.empty())
        return;
    Database& sql = m_Context.Sql();
    const std::int64_t dayAgo =
        m_Context.UnixTime() - std::chrono::duration_cast<std::chrono::seconds>(std::chrono::days(1)).count();
    // Clears expired births of every address, which is why the count below needs no time
    // condition. With a limit of 3, counts of 0 to 2 pass and a count of 3 is refused.
    sql.Execute("DELETE FROM account_births WHERE born <= ?", dayAgo);
    Require(sql.QueryValue("SELECT COUNT(*) FROM account_births WHERE address = ?", address).Int() <
                m_Context.GetSettings().NewAccountsPerAddress,
            BackendErrorCode::LimitExceeded, "Too many accounts have been made from this network today");
    sql.Execute("INSERT INTO account_births VALUES (?, ?)", address, m_Context.UnixTime());
}

void Accounts::Link(const Player& player, Credential kind, const std::string& secret) {
    m_Context.Sql().Execute("INSERT INTO credentials VALUES (?, ?, ?) "
                            "ON CONFLICT (kind, secret_hash) DO UPDATE SET player_id = excluded.player_id",
                            GetName(kind), net::HashSecret(secret), player.Id());
}

bool Accounts::HasCredential(const Player& player, Credential kind) const {
    return m_Context.Sql()
        .QueryRow("SELECT 1 FROM credentials WHERE player_id = ? AND kind = ?", player.Id(), GetName(kind))
        .has_value();
}

LoginResult Accounts::StartSession(const Player& player, const std::string& deviceId) {
    Database& sql = m_Context.Sql();
    // The plain ticket leaves only in the result. Overwriting the hash in the player's row is what
    // ends the earlier session, as the old ticket then matches nothing.
    const std::string ticket = net::NewSecret();
    sql.Execute("INSERT INTO sessions (player_id, ticket_hash, device, started) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (player_id) DO UPDATE "
                "SET ticket_hash = excluded.ticket_hash, device = excluded.device, started = excluded.started",
                player.Id(), net::HashSecret(ticket), net::HashSecret(deviceId).substr(0, 16), m_Context.UnixTime());
    sql.Execute("UPDATE players SET last_login = ? WHERE id = ?", m_Context.UnixTime(), player.Id());
    // Only read here, so repeated logins keep reporting a new account until MarkAsKnown clears the
    // flag.
    const bool isNew = sql.QueryValue("SELECT is_new FROM players WHERE id = ?", player.Id()).Int() != 0;
    return {ticket, player.Id(), {player.Id(), EntityKey::kPlayerType}, isNew};
}

namespace {

// With the session, the answer to the call if it has run before, and the serial of the device's latest answer.
constexpr std::string_view kSessionQuery =
    "SELECT sessions.player_id, sessions.device, answers.result, (SELECT MAX(serial) FROM answers AS latest"
    " WHERE latest.player_id = sessions.player_id AND latest.device = sessions.device)"
    " FROM sessions LEFT JOIN answers ON answers.player_id = sessions.player_id AND answers.request_id = ?"
    " WHERE sessions.ticket_hash = ? AND sessions.started > ?";

// The query wants a start later than this bound. With a length of 3600 and a time of 10000 the
// bound is 6400: a session started at 6400 has run out, one from 6401 has not. Embedded, the
// lowest integer lets sessions last without limit.
std::int64_t EarliestStart(const Context& context) {
    const Settings& settings = context.GetSettings();
    return settings.IsEmbedded ? std::numeric_limits<std::int64_t>::min()
                               : context.UnixTime() - settings.SessionLength.count();
}

} // namespace

std::optional<Session> Accounts::FindSession(const std::string& ticket, const std::string& requestId) const {
    const auto row =
        m_Context.Sql().QueryRow(kSessionQuery, requestId, net::HashSecret(ticket), EarliestStart(m_Context));
    if (!row) {
        return std::nullopt;
    }
    // The left join gives NULL here when the call has no stored answer, which must stay distinct
    // from a stored empty result.
    const SqlValue& stored = (*row)[2];
    return Session{(*row)[0].Text(), (*row)[1].Text(), stored.IsNull() ? std::nullopt : std::optional(stored.Text()),
                   (*row)[3].Int64()};
}

// Builds the same statement and arguments as FindSession; change the two together.
void Accounts::PrefetchSession(const std::string& ticket, const std::string& requestId) const {
    m_Context.Sql().Prefetch(kSessionQuery, requestId, net::HashSecret(ticket), EarliestStart(m_Context));
}

void Accounts::MarkAsKnown(const Player& player) {
    m_Context.Sql().Write("UPDATE players SET is_new = 0 WHERE id = ? AND is_new <> 0", player.Id());
}

} // namespace server
