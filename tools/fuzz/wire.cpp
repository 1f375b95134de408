#include "net/Wire.h"

#include <cstdlib>

namespace {

/// Whatever is accepted must come back the same from being written and read again.
template <typename Decode>
void CheckRoundTrip(std::string_view input, Decode decode) {
    if (const auto message = decode(input)) {
        const std::string written = net::Encode(*message);
        const auto again = decode(written);
        if (!again || net::Encode(*again) != written)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(input, net::DecodeRequest);
    CheckRoundTrip(input, net::DecodeAnswer);
    return 0;
}
