#include "net/Outbox.h"

#include "net/Secrets.h"

#include <fstream>

namespace net {

// The id comes from the server, so it is hashed rather than trusted as a file name.
Outbox::Outbox(const std::filesystem::path& directory, std::string_view playerId)
    : m_File(directory / ("outbox-" + HashSecret(playerId).substr(0, 16) + ".jsonl")) {
    std::ifstream file(m_File);
    for (std::string line; std::getline(file, line);) {
        if (auto request = DecodeRequest(line)) {
            m_Requests.push_back(std::move(*request));
        }
    }
}

bool Outbox::Add(Request request) {
    request.SessionTicket.clear();
    m_Requests.push_back(std::move(request));
    return Save();
}

void Outbox::Remove(std::string_view requestId) {
    // Should the save fail, the call is sent once more by the next run and the server replays its answer.
    if (std::erase_if(m_Requests, [&](const Request& request) { return request.Id == requestId; }) > 0) {
        Save();
    }
}

bool Outbox::Save() const {
    std::error_code error;
    if (m_Requests.empty()) {
        std::filesystem::remove(m_File, error);
        return !error;
    }
    const std::filesystem::path draft = std::filesystem::path(m_File).concat(".new");
    std::ofstream file(draft, std::ios::trunc);
    for (const Request& request : m_Requests) {
        file << Encode(request) << '\n';
    }
    file.close();
    if (!file) {
        return false;
    }
    std::filesystem::rename(draft, m_File, error);
    return !error;
}

} // namespace net
