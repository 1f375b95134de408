#pragma once

#include <string>
#include <string_view>

namespace net {

/// 256 unguessable bits as hexadecimal text, from the system's generator and never from a seeded one.
std::string NewSecret();
/// What is stored in place of a secret. Secrets are random and long, so a fast hash is enough.
std::string HashSecret(std::string_view secret);

} // namespace net
