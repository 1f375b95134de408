#include "net/HeldFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace net {

// The file stays when it is let go: removing it could let two copies each lock a file of that name.
HeldFile::HeldFile(const std::filesystem::path& file)
    : m_Descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_Descriptor < 0) {
        m_Refusal = Refusal::Unwritable;
    } else if (::flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0) {
        m_Refusal = errno == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::Unwritable;
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
}

HeldFile::~HeldFile() {
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

} // namespace net
