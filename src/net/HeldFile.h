#pragma once

#include <filesystem>

namespace net {

/// A lock file that one process at a time holds, under a lock that goes with the process: a copy that has died without
/// letting go no longer counts. Taking it writes nothing, so it never waits for the disk.
class HeldFile {
public:
    enum class Refusal { None, HeldElsewhere, Unwritable };

    explicit HeldFile(const std::filesystem::path& file);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    Refusal Refused() const { return m_Refusal; }

private:
    int m_Descriptor = -1;
    Refusal m_Refusal = Refusal::None;
};

} // namespace net
