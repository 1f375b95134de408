#include "bench/GoldEarner.h"

#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "net/Secrets.h"

using Clock = std::chrono::steady_clock;

GoldEarner::GoldEarner(const std::string& serverUrl) : m_Transport(serverUrl) {
    m_Client.SetSessionTicket(
        Ask(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}})["SessionTicket"]);
    m_StartingGold = FetchGold();
}

nlohmann::json GoldEarner::Ask(const std::string& function, nlohmann::json arguments) {
    net::Answer received;
    m_Client.Call(function, std::move(arguments), [&](const net::Answer& answer) { received = answer; });
    m_Client.WaitIdle();
    m_Client.Pump();
    if (received.Error)
        throw std::runtime_error(function + " failed: " + received.Error->GenerateErrorReport());
    return received.Result;
}

int GoldEarner::FetchGold() {
    return Ask(BackendOperations::GetUserInventory, {})["VirtualCurrency"][GameStatics::KEY_SOFT_CURRENCY];
}

void GoldEarner::Update() {
    m_Client.Pump();
    if (m_OpenRequestId.empty()) {
        m_OpenRequestId = m_Client.NewRequestId();
        m_AskedAt = Clock::now();
    }
    if (!m_IsInFlight)
        Send();
}

void GoldEarner::Finish() {
    while (!m_OpenRequestId.empty()) {
        if (!m_IsInFlight)
            Send();
        m_Client.WaitIdle();
        m_Client.Pump();
    }
}

void GoldEarner::Send() {
    m_IsInFlight = true;
    const nlohmann::json oneGold = {{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", "1"}};
    m_Client.Send({m_OpenRequestId, BackendFunctions::CurrencyAdd, oneGold}, [this](const net::Answer& answer) {
        m_IsInFlight = false;
        if (!answer.Error) {
            m_OpenRequestId.clear();
            m_Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_AskedAt).count());
        } else if (answer.Error->IsTransient()) {
            ++m_Failures;
        } else {
            throw std::runtime_error(answer.Error->GenerateErrorReport());
        }
    });
}
