#include "foundation/time/JsonHelper.h"

#include <regex>

std::optional<std::vector<std::string>> JsonHelper::GetJsonObjectArray(std::string_view jsonString,
                                                                       std::string_view handle) {
    // The handle is taken as it stands: its callers pass plain words.
    const std::regex start("\"" + std::string(handle) + R"("\s*:\s*\[\s*\{)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(jsonString.begin(), jsonString.end(), match, start))
        return std::nullopt;

    std::vector<std::string> objects;
    size_t at = match.position(0) + match.length(0);
    while (true) {
        // `at` is just after an opening brace.
        const size_t begin = at - 1;
        for (int depth = 1; depth > 0 && at < jsonString.size(); ++at)
            depth += jsonString[at] == '{' ? 1 : jsonString[at] == '}' ? -1 : 0;
        objects.emplace_back(jsonString.substr(begin, at - begin));
        // An unterminated array ends with the text.
        const size_t next = jsonString.find_first_of("{]", at);
        if (next == std::string_view::npos || jsonString[next] == ']')
            return objects;
        at = next + 1;
    }
}
