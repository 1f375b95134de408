#pragma once

#include "engine/core/AppState.h"
#include "engine/ui/Display.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Loaded views of the world's passing effects, kept hidden when an effect ends for the next one of the same file:
/// putting back what an effect changed costs far less than loading the file anew. Since a view is made before any
/// effect sets it, the root of such a file has no required properties.
class ViewPool {
public:
    /// Enough for the numbers over every fighter that one blow can reach.
    static constexpr size_t kKeptPerFile = 12;

    static ViewPool& Current() { return AppState<ViewPool>(); }

    /// A kept view of `file`, or a new one; null without a display, or when the file fails.
    std::unique_ptr<ui::ViewPeer> Take(const std::string& file);
    /// Puts back every property set on `view` since it was taken, hides it, and keeps it if there is room.
    void Give(const std::string& file, std::unique_ptr<ui::ViewPeer> view);

    size_t CountKept(const std::string& file) const;

private:
    std::map<std::string, std::vector<std::unique_ptr<ui::ViewPeer>>, std::less<>> m_Kept;
};
