/*
 * Measures how long a chat line takes from its publisher to a subscriber, who may be at another
 * server, and how many lines never arrive. MeasureFeed subscribes the listener first, then logs in
 * the publishers and sends lines at a steady pace. It matches each line heard to its sending time
 * by the text, so each text must be unique.
 */
#include "bench/FeedLoad.h"

#include "bench/NewPlayers.h"
#include "contract/ChatWire.h"
#include "net/SocketTransport.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using nlohmann::json;

/// Within the burst that the chat lets a player publish at once.
constexpr int kLinesPerPublisher = 10;
// The pace of all publishers together, 50 lines a second.
constexpr auto kLineInterval = 20ms;
constexpr auto kLongestWait = 10s;

std::unique_ptr<net::Connection> Subscribe(net::SocketTransport& transport, const net::AuthValues& login) {
    std::unique_ptr<net::Connection> connection = transport.Connect(ChatWire::Service);
    const auto deadline = SteadyClock::now() + kLongestWait;
    while (connection->GetState() == net::Connection::State::Connecting && SteadyClock::now() < deadline)
        transport.Wait();
    connection->Send(
        json{{"username", login.Username}, {"token", login.Token}, {"channel", ChatWire::EventChannel}, {"history", 0}}
            .dump());
    return connection;
}

/// Each line that arrives, as the text that it was published with.
void Hear(net::Connection& connection, const std::function<void(const std::string&)>& heard) {
    // Takes all that has already arrived and returns without waiting. A message without a list of
    // lines throws.
    while (const std::optional<std::string> message = connection.Receive()) {
        const json lines = json::parse(*message).at("messages");
        for (const json& line : lines)
            heard(line.get<std::string>());
    }
}

} // namespace

FeedFigures MeasureFeed(const std::string& publisherUrl, const std::string& subscriberUrl, int lines) {
    net::SocketTransport publishing(publisherUrl);
    net::SocketTransport subscribing(subscriberUrl);
    const std::unique_ptr<net::Connection> subscriber = Subscribe(subscribing, LogInNewPlayer(subscribing, "Listener"));

    std::vector<std::string> names;
    std::vector<std::unique_ptr<net::Connection>> publishers;
    // Rounds up, so 25 lines get three publishers, the last of whom sends five.
    for (int i = 0; i * kLinesPerPublisher < lines; ++i) {
        names.push_back(fmt::format("Feeder{}", i));
        publishers.push_back(Subscribe(publishing, LogInNewPlayer(publishing, names.back())));
    }

    std::map<std::string, SteadyClock::time_point> inFlight;
    FeedFigures figures;
    const auto heard = [&](const std::string& line) {
        // A line is removed once heard, so a second copy is not measured, nor are lines that
        // others put on the channel.
        if (const auto sent = inFlight.find(line); sent != inFlight.end()) {
            figures.Milliseconds.push_back(
                std::chrono::duration<double, std::milli>(SteadyClock::now() - sent->second).count());
            inFlight.erase(sent);
        }
    };
    auto next = SteadyClock::now();
    for (int line = 0; line < lines; ++line) {
        while (SteadyClock::now() < next) {
            publishing.Wait();
            Hear(*subscriber, heard);
        }
        // Counted from the last planned time and not from now, so a late line does not slow the
        // average pace.
        next += kLineInterval;
        const size_t publisher = static_cast<size_t>(line / kLinesPerPublisher);
        // A deed that the server takes from any sender: a climb would need the sender's records to show it.
        const std::string text =
            fmt::format("{} beat raid The Sunken Crypt in <color=green>{}</color> rounds", names[publisher], line + 10);
        // Noted before the sending, so that the time it takes is measured too.
        inFlight[text] = SteadyClock::now();
        publishers[publisher]->Send(json{{"publish", text}}.dump());
    }
    // Ends as soon as nothing is in flight. What is still missing at the deadline counts as lost.
    for (const auto deadline = SteadyClock::now() + kLongestWait; !inFlight.empty() && SteadyClock::now() < deadline;) {
        subscribing.Wait();
        Hear(*subscriber, heard);
    }
    figures.Lost = static_cast<int>(inFlight.size());
    return figures;
}
