#pragma once

#include "engine/ui/View.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

/// Views of world files made hidden in their dock while their scene is built ahead, for objects that the scene makes
/// only once it has come in: such an object's view takes one of them rather than load its file, or move it into its
/// dock, in that busy frame. Made with a scene that loads at once, it holds nothing, and each view loads its own file
/// as before.
class ViewStock {
public:
    /// A view of `File`, made with those properties of its root.
    struct Entry {
        const char* File;
        ui::Props Properties;
    };

    /// `count` views of each of `files`, made hidden in `dock`, where the views that take them show.
    ViewStock(std::span<const char* const> files, size_t count, const std::string& dock);
    /// One view of each entry, made hidden in `dock`, and lent in their order.
    ViewStock(const std::vector<Entry>& views, const std::string& dock);
    ViewStock(ViewStock&&) noexcept;
    ViewStock& operator=(ViewStock&&) noexcept;
    ~ViewStock();

    /// Gives `view`, which has not loaded yet, a made view of its file; nothing when none is left.
    void Lend(ui::View& view);
    /// Lets go of what is left.
    void Clear() { m_Views.clear(); }

private:
    std::vector<std::unique_ptr<ui::View>> m_Views;
};
