#pragma once

/// The chat service. A client sends one greeting, {"username", "token", "channel", "history"}, and then any number of
/// {"publish": text}. The server answers the greeting with the channel's last lines, as {"messages": [text, ...]}, and
/// sends every new line in the same form.
namespace ChatWire {

inline constexpr const char* Service = "chat";
inline constexpr const char* EventChannel = "events";
inline constexpr int HistoryLength = 30;

} // namespace ChatWire
