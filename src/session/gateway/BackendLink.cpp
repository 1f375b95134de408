#include "session/gateway/BackendLink.h"

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Display.h"
#include "net/BackendClient.h"
#include "net/DeviceId.h"
#include "net/FolderLock.h"

BackendLink::BackendLink() {
    Engine::Current().OnFrameBegin.Subscribe(this, &BackendLink::OnFrameBegin);
}

BackendLink::~BackendLink() = default;

BackendLink& BackendLink::Current() {
    return AppState<BackendLink>();
}

void BackendLink::Open(std::shared_ptr<net::Transport> transport, std::string serverUrl) {
    m_Client = std::make_unique<net::BackendClient>(*transport);
    m_Transport = std::move(transport);
    m_ServerUrl = std::move(serverUrl);
    TellOnArrival();
}

void BackendLink::TellOnArrival() {
    ui::Display* display = Engine::Current().Display();
    // A stepped game delivers every answer on the very next frame anyway.
    if (!display || Engine::Current().Options().IsStepped)
        return;
    /// What arrived, handed to the main thread: taken there between frames, or else as soon as the frame that it
    /// reaches is over, and before the next begins, where every other system expects it.
    struct Delivery {
        ui::Display* Display;
        std::shared_ptr<std::atomic<bool>> IsPosted;
        Ref<BackendLink> Link;

        void Post() const {
            Display->Post([delivery = *this] {
                if (Engine::IsRunning() && Engine::Current().IsStepping())
                    return delivery.Post();
                delivery.IsPosted->store(false);
                if (delivery.Link)
                    delivery.Link->DeliverBetweenFrames();
            });
        }
    };
    // The client, and with it the connection that calls this, goes before this object and the display.
    m_Client->TellOnArrival([delivery = Delivery{display, m_IsDeliveryPosted, Ref(this)}] {
        if (!delivery.IsPosted->exchange(true))
            delivery.Post();
    });
}

void BackendLink::DeliverBetweenFrames() {
    if (!m_Client || !Engine::IsRunning())
        return;
    m_Client->Pump();
    OnAnswersDelivered.Raise();
}

void BackendLink::ClaimDataFolder() {
    if (m_FolderLock)
        return;
    try {
        m_FolderLock = std::make_unique<net::FolderLock>(Engine::Current().Options().DataFolder);
    } catch (const std::runtime_error& refusal) {
        m_FolderRefusal = refusal.what();
        Prefs::LeaveFile();
        return;
    }
    if (!std::exchange(m_FolderRefusal, {}).empty())
        Prefs::ReturnToFile();
}

std::string BackendLink::LoadDeviceId() {
    // The other copy may have gone since the last try.
    ClaimDataFolder();
    if (!m_FolderLock)
        throw std::runtime_error(m_FolderRefusal);
    return net::LoadDeviceId(Engine::Current().Options().DataFolder, m_ServerUrl);
}

void BackendLink::RememberLogin() const {
    if (m_FolderLock)
        net::RememberLogin(Engine::Current().Options().DataFolder);
}

bool BackendLink::IsLoggedIn() const {
    return m_Client && m_Client->IsLoggedIn();
}

net::Transport& BackendLink::Transport() const {
    if (!m_Transport)
        throw std::logic_error("the game has not been given a server");
    return *m_Transport;
}

net::BackendClient& BackendLink::Client() const {
    Transport();
    return *m_Client;
}

void BackendLink::OnFrameBegin() {
    if (!m_Client)
        return;
    // A stepped game gives the server all the time it needs, so that every answer arrives on the very next frame.
    if (Engine::Current().Options().IsStepped) {
        if (IsEmbedded())
            m_Transport->Wait();
        m_Client->WaitIdle();
    }
    m_Client->Pump();
}
