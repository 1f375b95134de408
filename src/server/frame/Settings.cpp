/*
 * Derives the default content directory from the running program's path: /a/bin/server gives
 * /a/share/hexbound/content.
 */
#include "server/frame/Settings.h"

#include <filesystem>

namespace server {

std::string GetDefaultContentDirectory() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/hexbound/content";
}

} // namespace server
