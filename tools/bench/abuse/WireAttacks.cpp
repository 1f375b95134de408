#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "drive/RawWebSocket.h"
#include "net/Wire.h"

#include <fmt/format.h>

namespace {

using nlohmann::json;
using enum BackendErrorCode;

const char* Describe(BackendErrorCode code) {
    return code == None ? "answered" : "refused";
}

Attempt ReadAnothersRecords(const Target& target) {
    HostileClient victim(target.Url);
    victim.Must(BackendFunctions::PlayerReadOnlyDataUpdate, {{"key", GameStatics::KEY_BUILDS}, {"value", "secret"}});
    HostileClient thief(target.Url);
    const BackendErrorCode read =
        ErrorOf(thief.Ask(BackendOperations::GetUserReadOnlyData,
                          {{"BackendId", victim.Login().BackendId}, {"Keys", {GameStatics::KEY_BUILDS}}}));
    return {"reading another player's private records", Describe(read), read == None};
}

Attempt UseOthersTickets(const Target& target) {
    HostileClient player(target.Url);
    const std::string device = "a device id that is long enough to be one";
    const LoginResult first = HostileClient(target.Url, device).Login();
    HostileClient(target.Url, device);
    const BackendErrorCode forged =
        ErrorOf(player.Send("forged-ticket", BackendOperations::GetUserInventory, {}, "AAAA"));
    const BackendErrorCode replaced =
        ErrorOf(player.Send("replaced-ticket", BackendOperations::GetUserInventory, {}, first.SessionTicket));
    const BackendErrorCode function =
        ErrorOf(player.Send("forged-function", BackendFunctions::CurrencyAdd,
                            {{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", "1"}}, first.SessionTicket));
    return {"a forged ticket, and one replaced by a newer login",
            fmt::format("forged: {}, replaced: {}, replaced on a server function: {}", Describe(forged),
                        Describe(replaced), Describe(function)),
            forged == None || replaced == None || function == None};
}

Attempt InjectSql(const Target& target) {
    HostileClient player(target.Url);
    const std::string injection = "x'); DROP TABLE players; --";
    player.Ask(BackendOperations::WritePlayerEvent, {{"EventName", injection}, {"Body", injection}});
    player.Ask(BackendOperations::GetAccountInfo, {{"TitleDisplayName", "' OR 1=1 --"}});
    const bool isIntact = ErrorOf(HostileClient(target.Url).Ask(BackendOperations::GetUserInventory)) == None;
    return {"SQL in names and arguments", isIntact ? "stored as text; the tables are intact" : "the server broke",
            !isIntact};
}

Attempt SendAbsurdNumbers(const Target& target) {
    HostileClient player(target.Url);
    const int before = player.ReadAccount().GetBalance(GameStatics::KEY_SOFT_CURRENCY);
    int accepted = 0;
    for (const char* amount : {"99999999999999999999", "-5", "1e30", "0x10", "2147483648"})
        accepted += ErrorOf(player.Ask(BackendFunctions::CurrencyAdd,
                                       {{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", amount}})) == None;
    const int after = player.ReadAccount().GetBalance(GameStatics::KEY_SOFT_CURRENCY);
    return {"absurd amounts", fmt::format("{} of 5 accepted, gold {} -> {}", accepted, before, after),
            accepted > 0 || after != before};
}

Attempt ReplayAndDoubleSpend(const Target& target) {
    HostileClient player(target.Url);
    const auto gold = [&] { return player.ReadAccount().GetBalance(GameStatics::KEY_SOFT_CURRENCY); };
    const int start = gold();
    const json oneGold{{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", "1"}};
    for (int i = 0; i < 3; ++i)
        player.Send("replayed-id", BackendFunctions::CurrencyAdd, oneGold);
    const int replayed = gold() - start;

    // Both purchases go out before either answer comes back, with gold for one.
    const CatalogItem* bought = nullptr;
    const CatalogResult catalog = player.Must(BackendOperations::GetCatalog).get<CatalogResult>();
    for (const CatalogItem& item : catalog.Catalog) {
        const auto price = item.VirtualCurrencyPrices.find(GameStatics::KEY_SOFT_CURRENCY);
        if (price != item.VirtualCurrencyPrices.end() && price->second > 0)
            bought = &item;
    }
    if (!bought)
        throw std::runtime_error("The catalog sells nothing for gold");
    const int price = bought->VirtualCurrencyPrices.at(GameStatics::KEY_SOFT_CURRENCY);
    player.Must(BackendFunctions::CurrencySubtract,
                {{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", std::to_string(gold())}});
    player.Must(BackendFunctions::CurrencyAdd,
                {{"key", GameStatics::KEY_SOFT_CURRENCY}, {"value", std::to_string(price)}});
    const auto connection = OpenConnection(player.Transport(), net::kBackendService);
    for (const char* id : {"buy-1", "buy-2"}) {
        const json purchase{
            {"ItemId", bought->ItemId}, {"VirtualCurrency", GameStatics::KEY_SOFT_CURRENCY}, {"Price", price}};
        connection->Send(
            net::Encode(net::Request{id, BackendOperations::PurchaseItem, purchase, player.Login().SessionTicket}));
    }
    int bought_ = 0;
    for (int answers = 0; answers < 2; ++answers) {
        const auto answer = AwaitMessage(player.Transport(), *connection);
        bought_ += answer && !net::DecodeAnswer(*answer).value_or(net::Answer()).Error;
    }
    return {
        "a request id sent three times, and two purchases with gold for one",
        fmt::format("the gold came {} time(s); {} purchase(s) went through, gold left {}", replayed, bought_, gold()),
        replayed != 1 || bought_ != 1};
}

/// Raw messages on one connection: what a client library would never send.
Attempt SendMalformedMessages(const Target& target) {
    HostileClient player(target.Url);
    const auto connection = OpenConnection(player.Transport(), net::kBackendService);
    const std::string nested = R"({"id":"n","function":"getUserInventory","arguments":{"a":)" +
                               std::string(20'000, '[') + std::string(20'000, ']') + "}}";
    int answeredWithAnError = 0;
    for (const std::string& message : {std::string("not json"), std::string("[]"), nested}) {
        connection->Send(message);
        const auto answer = AwaitMessage(player.Transport(), *connection);
        answeredWithAnError += answer && net::DecodeAnswer(*answer).value_or(net::Answer()).Error.has_value();
    }
    connection->Send(std::string(600 * 1024, 'x'));
    const bool isClosed = AwaitClose(player.Transport(), *connection);
    return {"malformed, deeply nested and oversized messages",
            fmt::format("{} of 3 answered with an error; the oversized one {}", answeredWithAnError,
                        isClosed ? "closed the connection" : "was taken"),
            answeredWithAnError != 3 || !isClosed};
}

Attempt Flood(const Target& target) {
    HostileClient flooder(target.Url);
    HostileClient bystander(target.Url);
    const auto connection = OpenConnection(flooder.Transport(), net::kBackendService);
    const std::string call = net::Encode(
        net::Request{"f", BackendOperations::GetUserInventory, json::object(), flooder.Login().SessionTicket});
    for (int i = 0; i < 5000 && connection->GetState() == net::Connection::State::Open; ++i)
        connection->Send(call);
    const bool isClosed = AwaitClose(flooder.Transport(), *connection, std::chrono::seconds(20));
    const bool isServed = ErrorOf(bystander.Ask(BackendOperations::GetUserInventory)) == None;
    return {"5,000 calls at once on one connection",
            fmt::format("{}; another player {}", isClosed ? "the connection was closed" : "all were taken",
                        isServed ? "was still served" : "was not served"),
            !isClosed || !isServed};
}

/// A real call in a frame without the mask that every client frame must carry, and the same call masked and split into
/// single bytes, each on a connection of its own.
Attempt SendUnmaskedFrames(const Target& target) {
    HostileClient player(target.Url);
    const QByteArray call = QByteArray::fromStdString(net::Encode(
        net::Request{"raw", BackendOperations::GetUserInventory, json::object(), player.Login().SessionTicket}));
    const auto answer = [&](bool isMasked) {
        RawWebSocket raw(target.Url);
        raw.Send(RawWebSocket::Handshake(net::kBackendService));
        if (!raw.ReadHandshakeAnswer()) {
            throw std::runtime_error("The server did not take the handshake");
        }
        raw.Send(RawWebSocket::Encode(RawWebSocket::kText, call, isMasked), isMasked);
        const RawWebSocket::Frame frame = raw.ReadFrame();
        const bool isRefused = frame.Opcode == RawWebSocket::kClose && frame.Payload.startsWith("\x03\xEA");
        return std::pair(frame.Opcode == RawWebSocket::kBinary, isRefused && raw.AwaitHangUp());
    };
    const auto [isUnmaskedAnswered, isUnmaskedRefused] = answer(false);
    const bool isSplitAnswered = answer(true).first;
    return {"a call in a frame without its mask, and one split into single bytes",
            fmt::format("unmasked: {}; split: {}",
                        isUnmaskedRefused    ? "closed as a protocol error (1002)"
                        : isUnmaskedAnswered ? "answered"
                                             : "neither answered nor closed as a protocol error",
                        isSplitAnswered ? "answered" : "not answered"),
            isUnmaskedAnswered || !isUnmaskedRefused || !isSplitAnswered};
}

} // namespace

std::vector<Attempt> AttackTheWire(const Target& target) {
    return {ReadAnothersRecords(target),  UseOthersTickets(target),      InjectSql(target), SendAbsurdNumbers(target),
            ReplayAndDoubleSpend(target), SendMalformedMessages(target), Flood(target),     SendUnmaskedFrames(target)};
}
