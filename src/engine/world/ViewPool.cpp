/*
 * Lends loaded views by file name and takes them back, restored and hidden, for the next effect.
 */
#include "engine/world/ViewPool.h"

#include "engine/Engine.h"
#include "engine/ui/View.h"

std::unique_ptr<ui::ViewPeer> ViewPool::Take(const std::string& file) {
    if (auto& kept = m_Kept[file]; !kept.empty()) {
        std::unique_ptr<ui::ViewPeer> view = std::move(kept.back());
        kept.pop_back();
        return view;
    }
    ui::Display* display = Engine::Current().Display();
    std::unique_ptr<ui::ViewPeer> view = display ? display->Load(file, ui::Layer::World, {}) : nullptr;
    // The originals must be noted before the caller sets anything, since `Give` later puts the
    // view back to them.
    if (view)
        view->KeepOriginals();
    return view;
}

void ViewPool::Give(const std::string& file, std::unique_ptr<ui::ViewPeer> view) {
    auto& kept = m_Kept[file];
    // A view that finds no room is destroyed on return: with 12 kept, the thirteenth goes.
    if (!view || kept.size() >= kKeptPerFile)
        return;
    view->RestoreOriginals();
    // Hidden after the restoring, which could otherwise make it visible again.
    view->Set({}, "visible", false);
    kept.push_back(std::move(view));
}

// Looks up with `find`, so asking about an unknown file adds no entry.
size_t ViewPool::CountKept(const std::string& file) const {
    const auto found = m_Kept.find(file);
    return found == m_Kept.end() ? 0 : found->second.size();
}
