/*
 * Builds a database at an older schema, fills it with a guild, and checks through ordinary
 * requests that the current server reads it correctly. Configure does the old part before the
 * server under test uses the database: it applies a shortened list of migrations, creates three
 * accounts and writes rows by hand. The remaining guild steps are left for the server's own start.
 * The ids saved in m_Ids link the rows to the later expectations, on SQLite and on PostgreSQL.
 */
#include "contract/social/Groups.h"
#include "drive/ThrowawayPostgres.h"
#include "net/Secrets.h"
#include "server/frame/Context.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"
#include "server/store/Migrations.h"
#include "support/ServerFixture.h"

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

using namespace testing;
using namespace GroupOperations;

namespace {

/// A database that an earlier version of the server wrote, with a guild in it, brought up to date as the server starts.
class GuildMigrationTest : public ServerFixture, public WithParamInterface<std::string> {
protected:
    void Configure(server::Settings& settings) override {
        if (GetParam() == "PostgreSQL")
            m_Postgres.emplace();
        settings.Database = m_Postgres ? m_Postgres->Url() : m_Folder.filePath("save.sqlite").toStdString();
        server::World world(settings);
        std::vector<server::Migration> earlier = world.Defined.Migrations;
        // Only the first guild step stays, so the tables have the columns that the inserts below
        // fill. Other topics are at their newest step.
        std::erase_if(earlier, [](const server::Migration& step) { return step.Topic == "guilds" && step.Number > 1; });
        server::Database database(settings.Database);
        server::Migrate(database, earlier);
        server::Transaction transaction(database);
        server::Context context(world, database);
        for (const std::string name : {"Ada", "Bo", "Cy"}) {
            server::Player player =
                server::Accounts(context).FindOrCreate(server::Credential::Device, net::HashSecret(name));
            server::PrepareAccount(context, player, {{"DisplayName", name}, {"UserData", {{"guild_rewards", "2"}}}});
            m_Ids.push_back(player.Id());
        }
        // As the earlier version stored them: a name object as bare text, ranks as numbers, the message in its row.
        database.Execute("UPDATE records SET value = 'Ada' WHERE store = 'object' AND owner_id = ?", m_Ids[0]);
        // The message holds quotes and a backslash, so a migration that merely put quotes around
        // it would produce broken JSON.
        database.Execute("INSERT INTO guilds VALUES ('G1', 'Owls', 'owls', 'Say \"hoo\" \\o/', 7600)");
        // Ranks 2, 1 and 0 must come out as admins, Lieutenant and members.
        database.Execute("INSERT INTO guild_members VALUES (?, 'G1', 2, 1), (?, 'G1', 1, 2), (?, 'G1', 0, 3)", m_Ids[0],
                         m_Ids[1], m_Ids[2]);
        // The expiry is a day ahead of the test clock, so the invitation must still be open after
        // the migration.
        database.Execute("INSERT INTO guild_requests VALUES ('G1', 'invitation', ?, ?)", m_Ids[2],
                         (m_Now + std::chrono::days(1)).time_since_epoch().count());
        // Without the commit the server would find neither the accounts nor the guild.
        transaction.Commit();
    }

    // The server goes first, because this class's members, the folder and the database, are
    // destroyed before those of the base class.
    void TearDown() override { m_Backend.reset(); }

    QTemporaryDir m_Folder;
    std::optional<ThrowawayPostgres> m_Postgres;
    std::vector<std::string> m_Ids;
};

TEST_P(GuildMigrationTest, AStoredGuildKeepsItsMembersRanksMessageExperienceAndRewards) {
    // The same name must lead back to the account made in Configure, or no guild would be listed.
    const LoginResult ada = LogIn("Ada");
    const Json own = {{"Entity", {{"Id", ada.BackendId}, {"Type", "player"}}}};
    const ListMembershipResult listed = CallAs(ada, ListMembership, own);
    ASSERT_EQ(listed.Groups.size(), 1u);
    EXPECT_EQ(listed.Groups[0].GroupName, "Owls");
    EXPECT_EQ(listed.Groups[0].Experience, 7600);

    std::vector<std::pair<std::string, std::vector<std::string>>> roles;
    for (const GroupRoleMembers& role :
         CallAs(ada, ListGroupMembers, {{"Group", {{"Id", "G1"}}}}).get<ListGroupMembersResult>().Members) {
        auto& ids = roles.emplace_back(role.RoleId, std::vector<std::string>{}).second;
        for (const GroupMember& member : role.Members)
            ids.push_back(member.Key.Id);
    }
    EXPECT_EQ(roles, (decltype(roles){{"admins", {m_Ids[0]}}, {"Lieutenant", {m_Ids[1]}}, {"members", {m_Ids[2]}}}));

    const Json group = {{"Entity", {{"Id", "G1"}, {"Type", "group"}}}};
    EXPECT_EQ(CallAs(ada, GetObjects, group)["Objects"]["GuildMessage"]["DataObject"], "Say \"hoo\" \\o/");
    const GetProfilesResult profiles = CallAs(ada, GetProfiles, {{"Entities", {own["Entity"]}}});
    ASSERT_EQ(profiles.Profiles.size(), 1u);
    // The profile carries JSON text, so the bare Ada of the old row must have gained its quotes.
    EXPECT_EQ(profiles.Profiles[0].Objects.at("DisplayName").EscapedDataObject, "\"Ada\"");

    EXPECT_EQ(Holdings(ada)["UserData"]["guild_rewards"], "2");
    // The old record says 2, so claiming number 3 reports two claimed before it.
    EXPECT_EQ(CallAs(ada, ClaimGuildRewards, {{"Number", 3}})["claimedBefore"], 2);
    const LoginResult cy = LogIn("Cy");
    EXPECT_EQ(
        CallAs(cy, ListMembershipOpportunities, {{"Entity", {{"Id", cy.BackendId}, {"Type", "player"}}}})["Invitations"]
            .size(),
        1u);
}

INSTANTIATE_TEST_SUITE_P(Databases, GuildMigrationTest, Values("SQLite", "PostgreSQL"),
                         [](const TestParamInfo<std::string>& info) { return info.param; });

} // namespace
