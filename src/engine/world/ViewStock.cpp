/*
 * Makes views ahead of need in a dock and hands their loaded contents to other views of the same
 * file. The stock owns each view until it is lent or cleared.
 */
#include "engine/world/ViewStock.h"

#include "engine/ui/Display.h"

#include <algorithm>

ViewStock::ViewStock(std::span<const char* const> files, size_t count, const std::string& dock) {
    m_Views.reserve(files.size() * count);
    for (const char* file : files) {
        for (size_t made = 0; made < count; ++made)
            m_Views.push_back(std::make_unique<ui::View>(file, dock, ui::Making::WithSceneInDock));
    }
}

ViewStock::ViewStock(const std::vector<Entry>& views, const std::string& dock) {
    m_Views.reserve(views.size());
    for (const Entry& entry : views) {
        m_Views.push_back(std::make_unique<ui::View>(entry.File, dock, ui::Making::WithSceneInDock));
        m_Views.back()->Set(entry.Properties);
    }
}

ViewStock::ViewStock(ViewStock&&) noexcept = default;
ViewStock& ViewStock::operator=(ViewStock&&) noexcept = default;
ViewStock::~ViewStock() = default;

// Takes the first loaded match and erases it in place, which keeps the order of the rest: from
// entries A, B, A, the first request for A gets the first entry and the next gets the third. Stock
// that has not loaded is passed over, and a view that has loaded already is left as it is.
void ViewStock::Lend(ui::View& view) {
    const auto made = std::ranges::find_if(m_Views, [&view](const std::unique_ptr<ui::View>& kept) {
        return kept->IsLoaded() && kept->File() == view.File();
    });
    if (made == m_Views.end() || view.IsLoaded())
        return;
    view.Adopt((*made)->Release());
    m_Views.erase(made);
}
