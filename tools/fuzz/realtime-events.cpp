// Plays a duel's opening in a real room, and then lets either actor say anything.
#include "contract/rooms/RoomKeys.h"
#include "server/rooms/Room.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using enum RealtimeEvent;
using net::RoomRequest;

constexpr int kHighestCode = static_cast<int>(System);

// Makes any kind of value without regard to an event's layout. At depths 0 and 1 it may pick a
// list, whose values are one deeper; at depth 2 only the cases 0 to 5 are left, so the recursion
// ends.
RoomValue MakeValue(FuzzedDataProvider& input, int depth = 0) {
    switch (input.ConsumeIntegralInRange(0, depth < 2 ? 8 : 5)) {
    case 0:
        return input.ConsumeBool();
    case 1:
        return input.ConsumeIntegralInRange(-120, 120);
    case 2:
        return input.ConsumeIntegral<int>();
    case 3:
        return input.PickValueInArray({0, 1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004});
    case 4:
        return input.ConsumeFloatingPoint<float>();
    case 5:
        return input.ConsumeRandomLengthString(8);
    case 6:
        return RoomValues();
    case 7:
        return RoomBytes(input.ConsumeIntegralInRange<size_t>(0, 60), input.ConsumeIntegral<uint8_t>());
    default:
        return RoomValues{MakeValue(input, depth + 1), MakeValue(input, depth + 1)};
    }
}

/// A value of the given shape, made of the input's values where they fit.
RoomValue MakeShaped(FuzzedDataProvider& input, std::string_view shape) {
    // The first character decides, so the shape must not be empty. "*i" gives a list of 0 to 3
    // integers; a shape that no case names loses its first and last character and gives a list
    // with one value for each shape between them.
    switch (shape.front()) {
    case 'b':
        return input.ConsumeBool();
    case 'i':
        return input.ConsumeBool() ? input.ConsumeIntegralInRange(-3, 30)
                                   : input.PickValueInArray({1001, 1002, 2001, 2002, 100'000, -100'001});
    case 'f':
        return input.ConsumeFloatingPoint<float>();
    case 's':
        return input.PickValueInArray({"0,0", "1,1", "3,3", "", "nowhere"});
    case 'x':
        return RoomBytes(input.ConsumeBool() ? RealtimeEvents::StatsBlockBytes : input.ConsumeIntegralInRange(0, 60),
                         input.ConsumeIntegral<uint8_t>());
    case '*': {
        RoomValues list;
        for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
            list.push_back(MakeShaped(input, shape.substr(1)));
        return list;
    }
    default: {
        RoomValues items;
        // TakeOneShape shortens inner by the shape that it returns, which is what ends the loop.
        for (std::string_view inner = shape.substr(1, shape.size() - 2); !inner.empty();)
            items.push_back(MakeShaped(input, TakeOneShape(inner)));
        return items;
    }
    }
}

/// The content of an event of a known code, in its layout: the view, the items and, mostly, the true flag.
RoomValues MakeEvent(FuzzedDataProvider& input, int actor, const RealtimeEvents::Rule& rule) {
    // A scene event names the scene about half the time; otherwise the view is one of the first
    // few of either actor, so the sender often speaks for an object that is not its own.
    const int viewId =
        rule.About == RealtimeEvents::Subject::Scene && input.ConsumeBool()
            ? RealtimeEvents::SceneView
            : input.ConsumeIntegralInRange(1, 2) * net::kViewsPerActor + input.ConsumeIntegralInRange(0, 3);
    RoomValues content{viewId};
    for (std::string_view shape = rule.Items; !shape.empty();)
        content.push_back(MakeShaped(input, TakeOneShape(shape)));
    if (!RealtimeEvents::HasShortEnvelope(rule.Code)) {
        const bool isTrue = viewId != RealtimeEvents::SceneView && net::GetViewOwner(viewId) == actor;
        // Nine of the ten numbers keep the true flag, and 0 turns it round.
        content.emplace_back(input.ConsumeIntegralInRange(0, 9) > 0 ? isTrue : !isTrue);
    }
    return content;
}

// One room with two guests, actors 1 and 2. The constructor plays the opening, Act sends one
// request made from the input, and End lets both leave. Handle and CountResult hold the rules: the
// notices must decode, and the duel gives at most one result.
class Duel {
public:
    /// Takes only the first `steps` of the opening, so that its middle is tried too.
    explicit Duel(int steps) {
        for (server::RoomGuest& guest : m_Guests)
            m_Room.Enter(guest, {}, m_Now);
        // Once steps has run out the remaining calls do nothing. The whole opening has 13: the
        // scene, four for each actor, two that start the match and two that settle.
        const auto step = [&](int actor, RoomRequest request, RoomValues args) {
            if (steps-- > 0)
                Handle(actor, request, std::move(args));
        };
        step(1, RoomRequest::LoadScene, {RoomKeys::DuelScene});
        for (const int actor : {1, 2}) {
            const int connection = actor * net::kViewsPerActor + 1;
            step(actor, RoomRequest::Instantiate, {connection, RealtimeEvents::ConnectionTemplate, RoomValues()});
            step(actor, RoomRequest::Instantiate,
                 {connection + 1, RealtimeEvents::PlayerTemplate, RoomValues{"0,0", 100}});
            step(1, RoomRequest::Raise, {UpdateAlivePlayers, true, RoomValues{0, actor, false}});
            step(actor, RoomRequest::Raise, {Ready, true, RoomValues{connection, 0, true}});
        }
        for (const RealtimeEvent code : {StartMatch, SetFirstTurn})
            step(1, RoomRequest::Raise, {code, true, RoomValues{0, 0, false}});
        // Both report at barrier 1, which the first turn has raised.
        for (const int actor : {1, 2})
            step(actor, RoomRequest::Raise, {Settled, true, RoomValues{0, 1, false}});
    }

    void Act(FuzzedDataProvider& input) {
        const int actor = input.ConsumeIntegralInRange(1, 2);
        // One number in eight makes a summon; the rest divide into events laid out by a rule and
        // events of any content.
        if (input.ConsumeIntegralInRange(0, 7) == 0) {
            // The offsets 1 and 2 belong to objects of the opening, so ids already in use are
            // tried as well.
            const int viewId = actor * net::kViewsPerActor + input.ConsumeIntegralInRange(0, 9);
            return Handle(actor, RoomRequest::Instantiate, {viewId, "slime", RoomValues{"0,0", MakeValue(input)}});
        }
        if (input.ConsumeBool()) {
            const std::span<const RealtimeEvents::Rule> rules = RealtimeEvents::AllRules();
            const RealtimeEvents::Rule& rule = rules[input.ConsumeIntegralInRange<size_t>(0, rules.size() - 1)];
            return Handle(actor, RoomRequest::Raise,
                          {rule.Code, input.ConsumeIntegralInRange(0, 9) > 0, MakeEvent(input, actor, rule)});
        }
        RoomValues content;
        for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count)
            content.push_back(MakeValue(input));
        Handle(actor, RoomRequest::Raise,
               {input.ConsumeIntegralInRange(0, kHighestCode), input.ConsumeBool(), content});
    }

    void End() {
        for (const server::RoomGuest& guest : m_Guests) {
            m_Room.Leave(guest);
            CountResult();
        }
    }

private:
    void Handle(int actor, RoomRequest request, RoomValues args) {
        m_Room.Handle(m_Guests[actor - 1], request, std::move(args), m_Now);
        // The answer is not used; the call only has to get through with the latest time there is.
        m_Room.Plugin().IsStalling(actor, server::PvpPlugin::Time::max());
        CountResult();
        // Whatever the room passes on, the clients must be able to read.
        for (server::RoomGuest& guest : m_Guests) {
            // Emptying the outbox means that each notice is checked once, after the request that
            // caused it.
            if (!net::DecodeRoomNotices(net::Encode(std::exchange(guest.Outbox, {}))))
                std::abort();
        }
    }

    void CountResult() {
        if (m_Room.Plugin().TakeResult() && ++m_Results > 1)
            std::abort();
    }

    // This and m_Addressees stay above m_Guests, which is built from them.
    server::PvpPlugin::Time m_Now;
    server::Room m_Room{"duel", RoomKeys::Lobby, {}, {GameMode::Multiplayer_Classic, std::chrono::seconds(45)}};
    std::vector<server::PeerRef> m_Addressees;
    server::RoomGuest m_Guests[2]{{nullptr, m_Addressees, m_Now}, {nullptr, m_Addressees, m_Now}};
    int m_Results = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    // The bytes serve twice. Here they are a message: requests that can be read must be readable
    // again after encoding.
    if (const auto requests = net::DecodeRoomRequests(message);
        requests && !net::DecodeRoomRequests(net::Encode(*requests)))
        std::abort();

    FuzzedDataProvider input(data, size);
    // From 13 up the whole opening is played; a smaller number stops it early.
    Duel duel(input.ConsumeIntegralInRange(0, 40));
    // Act draws at least one number and so uses up input, which ends the loop.
    while (input.remaining_bytes() > 0)
        duel.Act(input);
    duel.End();
    return 0;
}
