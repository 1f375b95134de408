#include "engine/text/Markup.h"

#include <cstdlib>

// Any text parses, a picture run holds no text, and an escaped text shows exactly as it was written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const Markup::Run& run : Markup::Parse(input)) {
        if (!run.Sheet.empty() && !run.Text.empty())
            std::abort();
    }
    if (Markup::Plain(Markup::Escape(input)) != input)
        std::abort();
    return 0;
}
