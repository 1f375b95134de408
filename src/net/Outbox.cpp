/*
 * Keeps one account's waiting calls both in a vector and in a file with one JSON object to a line.
 * The constructor reads the file, and each change to the vector is followed by Save, which
 * rewrites it whole. A line has the shape of a request on the wire, so Encode and DecodeRequest do
 * most of the work.
 */
#include "net/Outbox.h"

#include "net/Secrets.h"

#include <fstream>

namespace net {

namespace {

constexpr const char* kQuietKey = "quiet";

std::string EncodeKept(const Outbox::Kept& kept) {
    std::string line = Encode(kept.Call);
    if (kept.IsQuiet) {
        // Ordered, as plain json would sort the keys and lose the order of the arguments.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
        json[kQuietKey] = true;
        line = json.dump();
    }
    return line;
}

std::optional<Outbox::Kept> DecodeKept(std::string_view line) {
    std::optional<Request> request = DecodeRequest(line);
    if (!request) {
        return std::nullopt;
    }
    // Cannot be empty, since DecodeRequest has just parsed the same line. An absent key means not
    // quiet, which is why EncodeKept writes it only when true.
    const std::optional<nlohmann::json> json = ParseUntrusted(line);
    return Outbox::Kept{std::move(*request), json->value(kQuietKey, false)};
}

} // namespace

// The id comes from the server, so it is hashed rather than trusted as a file name.
Outbox::Outbox(const std::filesystem::path& directory, std::string_view playerId)
    : m_File(directory / ("outbox-" + HashSecret(playerId).substr(0, 16) + ".jsonl")) {
    std::ifstream file(m_File);
    for (std::string line; std::getline(file, line);) {
        // A line that was cut short does not parse and is skipped, without losing the others.
        if (auto kept = DecodeKept(line)) {
            m_Calls.push_back(std::move(*kept));
        }
    }
}

bool Outbox::Add(Request request, bool isQuiet) {
    // BackendClient::Send puts in the current ticket when the call goes out.
    request.SessionTicket.clear();
    m_Calls.push_back({std::move(request), isQuiet});
    return Save();
}

void Outbox::Update(const Request& request) {
    const auto found = std::ranges::find(m_Calls, request.Id, [](const Kept& kept) { return kept.Call.Id; });
    if (found != m_Calls.end() && found->Call.Arguments != request.Arguments) {
        found->Call.Arguments = request.Arguments;
        Save();
    }
}

void Outbox::Remove(std::string_view requestId) {
    // Should the save fail, the call is sent once more by the next run and the server replays its answer.
    if (std::erase_if(m_Calls, [&](const Kept& kept) { return kept.Call.Id == requestId; }) > 0) {
        Save();
    }
}

bool Outbox::Save() const {
    std::error_code error;
    if (m_Calls.empty()) {
        std::filesystem::remove(m_File, error);
        return !error;
    }
    // A write that fails spoils only the draft; the rename then swaps in a finished file.
    const std::filesystem::path draft = std::filesystem::path(m_File).concat(".new");
    std::ofstream file(draft, std::ios::trunc);
    for (const Kept& kept : m_Calls) {
        file << EncodeKept(kept) << '\n';
    }
    // Closed before the check, since buffered text may fail only when it is flushed.
    file.close();
    if (!file) {
        return false;
    }
    std::filesystem::rename(draft, m_File, error);
    return !error;
}

} // namespace net
