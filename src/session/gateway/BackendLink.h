#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <atomic>

#include <memory>
#include <string>

namespace net {
class BackendClient;
class FolderLock;
class Transport;
} // namespace net

/// This run's way to its server, set up once by the app. It delivers the server's answers at the start of each frame
/// and, on screen, also as soon as they come between frames, so that a chain of calls does not wait a frame a call.
class BackendLink : public Tracked {
public:
    BackendLink();
    ~BackendLink() override;

    static BackendLink& Current();

    /// Raised after answers were delivered between frames: the place to send the calls that they led to.
    Event<> OnAnswersDelivered;

    /// `serverUrl` is empty for the embedded server.
    void Open(std::shared_ptr<net::Transport> transport, std::string serverUrl = {});

    /// Keeps the data folder for this run, before anything in it is read. A folder that another copy of the game keeps
    /// is left as it is: the preferences stay in memory, and logging in fails with the reason until the folder is free.
    void ClaimDataFolder();
    bool HasDataFolder() const { return m_FolderLock != nullptr; }
    /// The secret that this device logs in with. Throws std::runtime_error, with a message for the player.
    std::string LoadDeviceId();
    /// After a login with that secret, so that its later loss is reported.
    void RememberLogin() const;

    bool IsLoggedIn() const;
    bool IsEmbedded() const { return m_ServerUrl.empty(); }
    const std::string& ServerUrl() const { return m_ServerUrl; }

    /// For connecting to the server's other services. Both throw before `Open`.
    net::Transport& Transport() const;
    net::BackendClient& Client() const;

private:
    void OnFrameBegin();
    void TellOnArrival();
    void DeliverBetweenFrames();

    std::shared_ptr<net::Transport> m_Transport;
    std::unique_ptr<net::BackendClient> m_Client;
    std::unique_ptr<net::FolderLock> m_FolderLock;
    /// Why the data folder is not ours, when it is not.
    std::string m_FolderRefusal;
    std::string m_ServerUrl;
    /// An answer has come and its delivery is posted, so that a burst of answers is posted once.
    std::shared_ptr<std::atomic<bool>> m_IsDeliveryPosted = std::make_shared<std::atomic<bool>>(false);
};
