#pragma once

#include "net/Wire.h"

#include <filesystem>
#include <vector>

namespace net {

/// One account's unanswered calls, kept in a file so that they outlive the process. Tickets are not stored.
class Outbox {
public:
    /// A call as it waits, with whether its failure is an everyday matter that nobody is told of.
    struct Kept {
        Request Call;
        bool IsQuiet = false;
    };

    Outbox(const std::filesystem::path& directory, std::string_view playerId);

    const std::vector<Kept>& GetCalls() const { return m_Calls; }
    /// False when the file cannot be written; the call is then only in memory.
    bool Add(Request request, bool isQuiet);
    /// Keeps the arguments that a call went out with, so that a later run asks again with the same.
    void Update(const Request& request);
    void Remove(std::string_view requestId);

private:
    bool Save() const;

    std::filesystem::path m_File;
    std::vector<Kept> m_Calls;
};

} // namespace net
