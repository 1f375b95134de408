#pragma once

#include "server/player/Holdings.h"
#include "server/player/Records.h"

namespace server {

/// The form in which names are compared, so that two cannot differ by letter case alone.
std::string FoldName(const std::string& name);

/// One account, as seen from inside a call. Cheap to copy; every read and write goes to the database.
class Player {
public:
    Player(Context& context, std::string id) : m_Context(&context), m_Id(std::move(id)) {}

    const std::string& Id() const { return m_Id; }

    Records UserData() const;
    Records ReadOnlyData() const;
    /// Records for the server's own bookkeeping, which no client can read or write.
    Records InternalData() const;
    StatisticSheet Statistics() const { return {*m_Context, m_Id}; }
    Wallet Currencies() const { return {*m_Context, m_Id}; }
    ItemBag Inventory() const { return {*m_Context, m_Id}; }

    /// Adds to the statistic "Experience" and runs the topics' hooks.
    void AddExperience(int amount);
    bool IsMember() const;

    /// Refuses a name that is taken or looks like one that is, is too short or too long, or holds what cannot be seen.
    /// Screens never read it as mark-up.
    void SetDisplayName(const std::string& name);
    void SetAvatarUrl(const std::string& url);
    UserAccountInfo GetAccountInfo() const;
    PlayerProfile GetProfile() const;

private:
    Context* m_Context;
    std::string m_Id;
};

} // namespace server
