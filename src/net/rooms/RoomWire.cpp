#include "net/rooms/RoomWire.h"

#include "net/Wire.h"

#include <limits>
#include <span>

namespace net {
namespace {

using nlohmann::json;

/// A byte array is an object of one member, its bytes in hexadecimal, so that no list of numbers can pass for one.
constexpr const char* kBytesKey = "x";
constexpr std::string_view kHexDigits = "0123456789abcdef";

json BytesToJson(const RoomBytes& bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xf];
    }
    return json{{kBytesKey, hex}};
}

std::optional<RoomValue> BytesFromJson(const json& node) {
    const auto hex = node.find(kBytesKey);
    if (node.size() != 1 || hex == node.end() || !hex->is_string()) {
        return std::nullopt;
    }
    const std::string& digits = hex->get_ref<const std::string&>();
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    RoomBytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const size_t high = kHexDigits.find(digits[i]);
        const size_t low = kHexDigits.find(digits[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

constexpr std::string_view kRequestShapes[] = {
    "ss",          // Hello: player id, token
    "i",           // Ping: the client's clock
    "s",           // JoinLobby: name
    "si*(s?)*s*s", // CreateRoom: lobby, seats, properties, those shown in the lobby, plugins
    "sis",         // JoinRandomRoom: lobby, seats, filter
    "",            // LeaveRoom
    "b",           // SetVisible
    "*(s?)",       // SetProperties
    "s",           // LoadScene: name
    "is*?",        // Instantiate: view id, template, what the template needs
    "ib*?",        // Raise: code, whether the sender hears it too, content
    "ss",          // JoinRoom: lobby, room name
    "s",           // SetNickName: the name that the player goes by
};
static_assert(std::size(kRequestShapes) == static_cast<size_t>(RoomRequest::SetNickName) + 1);

constexpr std::string_view kNoticeShapes[] = {
    "ii",           // Welcome: the shared clock, rooms in all
    "ii",           // Pong: the ping's clock, the shared clock
    "",             // JoinedLobby
    "i*(sii*(s?))", // RoomList: rooms in all, and of each listed one its name, players, seats and properties
    "si*i*(s?)",    // JoinedRoom: name, own actor, all actors, properties
    "",             // JoinFailed
    "",             // CreateFailed
    "i",            // PlayerEntered: actor
    "i",            // PlayerLeft: actor
    "*(s?)",        // PropertiesChanged
    "s",            // SceneLoad: name
    "is*?",         // Instantiated: view id, template, what the template needs
    "",             // Refused: in the place of the echo of an event that was not passed on
    "ii*?",         // Event: code, sender, content
    "s",            // Redirect: the address of the server that holds the room asked for
};
static_assert(std::size(kNoticeShapes) == static_cast<size_t>(RoomNotice::Redirect) + 1);

json ToJson(const RoomValues& values) {
    json list = json::array();
    for (const RoomValue& value : values) {
        std::visit(
            [&]<typename T>(const T& held) {
                if constexpr (std::is_same_v<T, RoomValues>) {
                    list.push_back(ToJson(held));
                } else if constexpr (std::is_same_v<T, RoomBytes>) {
                    list.push_back(BytesToJson(held));
                } else {
                    list.push_back(held);
                }
            },
            value.Any());
    }
    return list;
}

std::optional<RoomValue> FromJson(const json& node) {
    if (node.is_boolean()) {
        return node.get<bool>();
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_number_integer() && std::abs(node.get<double>() + 0.5) < 0x1p31) {
        return node.get<int>();
    }
    if (node.is_number_float() && std::abs(node.get<double>()) <= std::numeric_limits<float>::max()) {
        return node.get<float>();
    }
    if (node.is_object()) {
        return BytesFromJson(node);
    }
    if (!node.is_array()) {
        return std::nullopt;
    }
    RoomValues items;
    for (const json& child : node) {
        std::optional<RoomValue> item = FromJson(child);
        if (!item) {
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    return items;
}

template <typename Kind>
std::string EncodeBatch(const std::vector<RoomItem<Kind>>& items) {
    json batch = json::array();
    for (const auto& item : items) {
        batch.push_back(json::array({static_cast<int>(item.What), ToJson(item.Args)}));
    }
    return Serialize(batch);
}

template <typename Kind>
std::optional<std::vector<RoomItem<Kind>>> DecodeBatch(std::string_view message,
                                                       std::span<const std::string_view> shapes) {
    const std::optional<json> parsed = ParseUntrusted(message);
    const std::optional<RoomValue> batch = parsed ? FromJson(*parsed) : std::nullopt;
    if (!batch || !HasShape(RoomValues(1, *batch), "*(i*?)")) {
        return std::nullopt;
    }
    std::vector<RoomItem<Kind>> items;
    for (const RoomValue& item : batch->List()) {
        const auto kind = static_cast<size_t>(item[0].Int());
        if (kind >= shapes.size() || !HasShape(item[1].List(), shapes[kind])) {
            return std::nullopt;
        }
        items.push_back({static_cast<Kind>(kind), item[1].List()});
    }
    return items;
}

} // namespace

std::string Encode(const RoomRequests& requests) {
    return EncodeBatch(requests);
}

std::string Encode(const RoomNotices& notices) {
    return EncodeBatch(notices);
}

std::optional<RoomRequests> DecodeRoomRequests(std::string_view message) {
    auto requests =
        message.size() <= kMaxRequestBytes ? DecodeBatch<RoomRequest>(message, kRequestShapes) : std::nullopt;
    return requests && requests->size() <= kMaxRequestsInBatch ? requests : std::nullopt;
}

std::optional<RoomNotices> DecodeRoomNotices(std::string_view message) {
    return DecodeBatch<RoomNotice>(message, kNoticeShapes);
}

} // namespace net
