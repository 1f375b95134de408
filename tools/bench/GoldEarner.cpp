/*
 * Earns gold with one open request at a time and times each until the server accepts it. Update or
 * Finish sends the request, and pumping the client runs the callback in Send, which closes it on
 * success. After a transient error the request stays open under the same id, and the next Update
 * or Finish sends it again.
 */
#include "bench/GoldEarner.h"

#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "net/Secrets.h"

using Clock = std::chrono::steady_clock;

constexpr int kMostAsks = 10;

GoldEarner::GoldEarner(const std::string& serverUrl) : m_Transport(serverUrl) {
    m_Client.SetSessionTicket(
        Ask(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}})["SessionTicket"]);
    // FetchEarned subtracts this, so gold that the account already holds is not counted as earned.
    m_StartingGold = FetchGold();
}

// Both questions it asks may be asked again, so an answer lost to a server that was killed is asked for anew.
nlohmann::json GoldEarner::Ask(const std::string& function, const nlohmann::json& arguments) {
    for (int attempt = 1;; ++attempt) {
        // The callback fills this local, so the client is drained and pumped before it is read.
        net::Answer received;
        m_Client.Call(function, arguments, [&](const net::Answer& answer) { received = answer; });
        m_Client.WaitIdle();
        m_Client.Pump();
        if (!received.Error)
            return received.Result;
        if (!received.Error->IsTransient() || attempt == kMostAsks)
            throw std::runtime_error(function + " failed: " + received.Error->GenerateErrorReport());
    }
}

int GoldEarner::FetchGold() {
    return Ask(BackendOperations::GetUserInventory, {})["VirtualCurrency"][GameStatics::KEY_SOFT_CURRENCY];
}

void GoldEarner::Update() {
    m_Client.Pump();
    if (m_OpenRequestId.empty()) {
        m_OpenRequestId = m_Client.NewRequestId();
        // Set only with a new id, so a call's time includes its failed attempts.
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
            // m_OpenRequestId stays set, which is what makes the call go out again.
            ++m_Failures;
        } else {
            throw std::runtime_error(answer.Error->GenerateErrorReport());
        }
    });
}
