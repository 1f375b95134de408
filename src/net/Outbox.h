#pragma once

#include "net/Wire.h"

#include <filesystem>
#include <vector>

namespace net {

/// One account's unanswered calls, kept in a file so that they outlive the process. Tickets are not stored.
class Outbox {
public:
    Outbox(const std::filesystem::path& directory, std::string_view playerId);

    const std::vector<Request>& GetRequests() const { return m_Requests; }
    /// False when the file cannot be written; the call is then only in memory.
    bool Add(Request request);
    void Remove(std::string_view requestId);

private:
    bool Save() const;

    std::filesystem::path m_File;
    std::vector<Request> m_Requests;
};

} // namespace net
