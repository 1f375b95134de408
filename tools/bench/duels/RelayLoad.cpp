/*
 * Measures how long an event takes from one player of a room to the other while many rooms are
 * busy. Crowd logs in two new players per duel and seats them in batches, then Talk raises events
 * on a timer and takes the time when the guest is notified. Everything runs on one thread:
 * Exchange waits for traffic and pumps all players, so notices arrive only while it runs.
 */
#include "bench/duels/RelayLoad.h"

#include "bench/NewPlayers.h"
#include "contract/GameMode.h"
#include "contract/rooms/RealtimeEvents.h"
#include "contract/rooms/RoomKeys.h"
#include "net/SocketTransport.h"
#include "net/rooms/RoomClient.h"

#include <deque>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kEventInterval = 500ms;
constexpr auto kLongestStep = 30s;
// Limits how many duels are seated at a time: 120 duels take batches of 50, 50 and 20.
constexpr int kJoinersAtOnce = 50;

class Player : public net::RoomClient {
public:
    std::function<void()> OnEvent;

private:
    void OnNotice(net::RoomNotice notice, const RoomValues&) override {
        if (notice == net::RoomNotice::Event && OnEvent)
            OnEvent();
    }
    // Nothing here catches this, so one lost player ends the whole measurement instead of thinning
    // out its samples.
    void OnConnectionEnded() override { throw std::runtime_error("the room server hung up on a player"); }
};

struct Duel {
    Player Master;
    Player Guest;
    SteadyClock::time_point NextEvent;
    // When the events still on their way were raised, oldest first. Matching an arrival with the
    // front relies on events arriving in the order in which they were sent.
    std::deque<SteadyClock::time_point> InFlight;
};

class Crowd {
public:
    Crowd(const std::string& serverUrl, const std::string& guestUrl, int duels)
        : m_Transport(serverUrl), m_GuestTransport(guestUrl), m_Duels(duels) {
        for (Duel& duel : m_Duels) {
            duel.Master.SetAuthValues(LogInNewPlayer(m_Transport));
            duel.Guest.SetAuthValues(LogInNewPlayer(m_GuestTransport));
        }
        for (int first = 0; first < duels; first += kJoinersAtOnce)
            Seat(std::span(m_Duels).subspan(first, std::min(kJoinersAtOnce, duels - first)));
    }

    // The guests' callbacks write to a local list, so no player may be pumped after this returns.
    // Events still on their way at the end are left out.
    std::vector<double> Talk(std::chrono::seconds duration) {
        std::vector<double> milliseconds;
        const auto start = SteadyClock::now();
        for (Duel& duel : m_Duels) {
            // Spreads the first events evenly over one interval, so that the rooms do not all
            // speak at once. Among 200 duels, duel 50 starts 125 ms after the first.
            duel.NextEvent = start + kEventInterval * (&duel - m_Duels.data()) / std::ssize(m_Duels);
            duel.Guest.OnEvent = [&] {
                milliseconds.push_back(
                    std::chrono::duration<double, std::milli>(SteadyClock::now() - duel.InFlight.front()).count());
                duel.InFlight.pop_front();
            };
        }
        while (SteadyClock::now() - start < duration) {
            for (Duel& duel : m_Duels) {
                if (SteadyClock::now() < duel.NextEvent)
                    continue;
                // Counts on from the time that was due, not from now, so a late round does not
                // lower the rate.
                duel.NextEvent += kEventInterval;
                duel.InFlight.push_back(SteadyClock::now());
                duel.Master.RaiseEvent(static_cast<int>(RealtimeEvent::RegisterClient),
                                       {RealtimeEvents::SceneView, 1, false});
                // Sends at once; otherwise the event would wait for the next Exchange and that
                // wait would count as delay.
                duel.Master.Flush();
            }
            Exchange();
        }
        return milliseconds;
    }

private:
    // Takes a batch through connecting, creating, joining and loading, and lets all its duels
    // finish a step before the next begins.
    void Seat(std::span<Duel> duels) {
        const int mode = static_cast<int>(GameMode::Multiplayer_Classic);
        const net::RoomOptions ranked{.Properties = {{RoomKeys::GameMode, mode}, {RoomKeys::LobbyMode, mode}},
                                      .Plugins = {RoomKeys::PvpPlugin}};
        for (Duel& duel : duels) {
            duel.Master.Connect(m_Transport);
            duel.Guest.Connect(m_GuestTransport);
        }
        WaitForAll(duels,
                   [](Duel& duel) { return duel.Master.IsConnectedAndReady() && duel.Guest.IsConnectedAndReady(); });

        // Each guest asks for the room that bears its own number.
        for (Duel& duel : duels) {
            net::RoomOptions options = ranked;
            // The number is the duel's place in its batch, so it starts at 0 again in the next
            // one. By then the earlier room with that number already has both its players.
            options.Properties[RoomKeys::Version] = static_cast<int>(&duel - duels.data());
            options.LobbyProperties = {RoomKeys::Version};
            duel.Master.CreateRoom(RoomKeys::Lobby, options);
        }
        // A guest can find only a room that exists, so the masters come first.
        WaitForAll(duels, [](Duel& duel) { return duel.Master.InRoom(); });
        for (Duel& duel : duels)
            duel.Guest.JoinRandomRoom(RoomKeys::Lobby, 2,
                                      fmt::format("{} = {}", RoomKeys::Version, &duel - duels.data()));
        WaitForAll(duels, [](Duel& duel) { return duel.Master.PlayerCount() == 2; });
        for (Duel& duel : duels)
            duel.Master.LoadLevel(RoomKeys::DuelScene);
    }

    void WaitForAll(std::span<Duel> duels, bool (*isDone)(Duel&)) {
        // Each call has its own 30 seconds. Exchange serves all duels, not just this batch, so
        // players who are already seated keep being pumped.
        for (const auto deadline = SteadyClock::now() + kLongestStep; !std::ranges::all_of(duels, isDone); Exchange()) {
            if (SteadyClock::now() > deadline)
                throw std::runtime_error("the rooms did not fill");
        }
    }

    void Exchange() {
        m_Transport.Wait();
        for (Duel& duel : m_Duels) {
            for (Player* player : {&duel.Master, &duel.Guest}) {
                player->Pump();
                player->Flush();
            }
        }
    }

    net::SocketTransport m_Transport;
    /// The same server, or another that shares its database and so sends the guests over.
    net::SocketTransport m_GuestTransport;
    std::vector<Duel> m_Duels;
};

} // namespace

std::vector<double> MeasureRelay(const std::string& serverUrl, const std::string& guestUrl, int duels, int seconds) {
    return Crowd(serverUrl, guestUrl, duels).Talk(std::chrono::seconds(seconds));
}
