#pragma once

#include "server/frame/Backend.h"

#include <gtest/gtest.h>

/// A real backend on an in-memory database and a clock that stands still, with one player logged in.
class ServerFixture : public testing::Test {
protected:
    using Json = nlohmann::json;
    using PlayerWork = std::function<void(server::Context&, server::Player&)>;

    ServerFixture();

    void SetUp() override;
    /// Override to change the database, the seed or the stand-in switch.
    virtual void Configure(server::Settings&) {}

    /// Logs in from the device with that nickname, creating its account the first time.
    LoginResult LogIn(const std::string& device);

    /// The result of a call that has to succeed. The caller is m_Player unless another is named.
    Json Call(const std::string& function, Json arguments = Json::object());
    Json CallAs(const LoginResult& caller, const std::string& function, Json arguments = Json::object());
    /// Why a call was refused; None when it was not.
    BackendErrorCode ErrorOf(const std::string& function, Json arguments = Json::object());
    BackendErrorCode ErrorAs(const LoginResult& caller, const std::string& function, Json arguments = Json::object());
    net::Answer Send(const net::Request& request);

    /// Gives m_Player what a description in the form of the files in tests/accounts lists.
    void Prepare(const Json& description) { Prepare(m_Player, description); }
    void Prepare(const LoginResult& player, const Json& description);
    /// What the player holds now, in the same form: Holdings()["Currencies"]["SC"].
    Json Holdings() { return Holdings(m_Player); }
    Json Holdings(const LoginResult& player);
    /// Direct access to a player, in a transaction.
    void With(const LoginResult& player, const PlayerWork& work);

    /// Starts on a Wednesday at noon. Move it to let time pass.
    std::chrono::sys_seconds m_Now;
    std::unique_ptr<server::Backend> m_Backend;
    LoginResult m_Player;

private:
    net::Answer SendAs(const LoginResult& caller, const std::string& function, Json arguments);

    int m_LastRequestId = 0;
};
