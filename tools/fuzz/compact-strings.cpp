/*
 * Feeds any bytes to the compact string parsers and aborts when a field leaves its bounds or a
 * list changes on being written and read again.
 */
#include "contract/GameStatics.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace GameStatics;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& entry : SplitEntries(input)) {
        // Also tries the places before the first field and past the last of a short entry.
        for (int index = -1; index < 4; ++index) {
            const int field = ParseDataString(entry, index, -5, 1000, 0);
            if (field < -5 || field > 1000)
                std::abort();
        }
    }
    const std::vector<int> list = ParseDataString(input);
    const std::vector<int> ids = ParseIds(input);
    if (ParseDataString(FormatList(list)) != list || ParseIds(FormatIds(ids)) != ids)
        std::abort();
    return 0;
}
