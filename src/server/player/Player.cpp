/*
 * Implements the account-level operations of a player: its record stores, experience, names and
 * profile. The object holds just a context and an id, so each method reads or writes the database
 * at once. Changing a name is the involved path: it is validated, compared with other players'
 * names in two ways, then stored with its comparison keys and copied to the entity object.
 */
#include "server/player/Player.h"

#include "contract/GameConfigurations.h"
#include "contract/TextParsing.h"
#include "server/frame/Json.h"
#include "server/player/Accounts.h"
#include "server/player/NameRules.h"

#include <QString>
#include <fmt/format.h>

namespace server {
namespace {

void RequireValidName(const std::string& name) {
    using GameConfigurations::MaxNameLength, GameConfigurations::MinNameLength;
    // The minimum ignores surrounding spaces and the maximum counts them: "ab" with two spaces on
    // each side has 2 characters for the first test and 6 for the second.
    Require(TextParsing::CountCharacters(TextParsing::Trim(name)) >= MinNameLength &&
                TextParsing::CountCharacters(name) <= MaxNameLength,
            BackendErrorCode::InvalidParams,
            fmt::format("A name needs {} to {} characters", MinNameLength, MaxNameLength));
    const std::optional<std::string> fault = NameRules::FindFault(name);
    // The message argument is evaluated even when there is no fault, hence value_or.
    Require(!fault, BackendErrorCode::InvalidParams, fault.value_or(""));
}

} // namespace

// Unifies compatibility forms such as full-width letters, trims, joins runs of spaces, then folds
// case: " Ann  LEE " becomes "ann lee". The result is stored in name_key, so a change here leaves
// existing keys in the old form.
std::string FoldName(const std::string& name) {
    return QString::fromStdString(name)
        .normalized(QString::NormalizationForm_KC)
        .simplified()
        .toCaseFolded()
        .toStdString();
}

Records Player::UserData() const {
    return {m_Context->Sql(), m_Id, "user"};
}

Records Player::ReadOnlyData() const {
    return {m_Context->Sql(), m_Id, "readonly"};
}

Records Player::InternalData() const {
    return {m_Context->Sql(), m_Id, "internal"};
}

void Player::AddExperience(int amount) {
    if (amount <= 0) {
        return;
    }
    // Added before the hooks run, so that they see the new total. Amounts of zero or less reach
    // neither.
    Statistics().Add(GameStatics::KEY_EXPERIENCE, amount);
    for (const ExperienceHook& hook : m_Context->GetDefinitions().ExperienceHooks) {
        hook(*m_Context, *this, amount);
    }
}

bool Player::IsMember() const {
    return ReadOnlyData().IsTrue(GameStatics::KEY_MEMBERSHIP);
}

void Player::SetDisplayName(const std::string& name) {
    RequireValidName(name);
    const std::optional<Player> holder = m_Context->FindPlayerByName(name);
    // The player may be the holder, which allows a change of letter case in one's own name. The
    // look-alike query leaves out the player's own row for the same reason.
    Require(!holder || holder->Id() == m_Id, BackendErrorCode::NameNotAvailable, "Name not available");
    const std::string lookAlikeKey = NameRules::GetLookAlikeKey(name);
    Require(!m_Context->Sql()
                 .QueryRow("SELECT 1 FROM players WHERE name_look_alike = ? AND id <> ?", lookAlikeKey, m_Id)
                 .has_value(),
            BackendErrorCode::NameNotAvailable, "That name looks too much like another player's");
    m_Context->Sql().Execute("UPDATE players SET display_name = ?, name_key = ?, name_look_alike = ? WHERE id = ?",
                             name, FoldName(name), lookAlikeKey, m_Id);
    // Guild lists read the name from the entity object. The game's own write of it may come before this change, and
    // be refused as not yet the name, so it is written here too, where the two cannot disagree.
    m_Context->Objects(m_Id).Set("DisplayName", Json(name).dump());
}

void Player::SetAvatarUrl(const std::string& url) {
    m_Context->Sql().Execute("UPDATE players SET avatar_url = ? WHERE id = ?", url, m_Id);
}

UserAccountInfo Player::GetAccountInfo() const {
    const PlayerProfile profile = GetProfile();
    return {m_Id,
            {m_Id, EntityKey::kPlayerType},
            profile.DisplayName,
            profile.AvatarUrl,
            Accounts(*m_Context).HasCredential(*this, Credential::Google)};
}

PlayerProfile Player::GetProfile() const {
    // Throws when the id has no players row, so the account must already exist.
    const Row row = m_Context->Sql()
                        .QueryRow("SELECT display_name, avatar_url, last_login FROM players WHERE id = ?", m_Id)
                        .value();
    return {m_Id, row[0].Text(), row[1].Text(), Statistics().GetAll(), row[2].Int64()};
}

} // namespace server
