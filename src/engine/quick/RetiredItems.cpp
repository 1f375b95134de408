#include "engine/quick/RetiredItems.h"

#include <chrono>

namespace {

/// A scene's views freed in one frame took 5 to 9 ms of it; a share this size leaves room for the next scene's slice.
constexpr std::chrono::microseconds kShareOfFrame{1500};

} // namespace

RetiredItems::~RetiredItems() {
    FreeAll();
}

void RetiredItems::FreeAll() {
    m_Items.clear();
    m_Ready = 0;
}

void RetiredItems::Retire(std::unique_ptr<QQuickItem> root) {
    if (!root)
        return;
    // Hidden where it is, as its bindings may read its parent until it goes.
    root->setVisible(false);
    m_Items.push_back(std::move(root));
}

void RetiredItems::FreeSome() {
    // Those retired in this frame wait for the next, as this one has done the rest of their owners' freeing.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point shareEnds = Clock::now() + kShareOfFrame;
    size_t freed = 0;
    while (freed < m_Ready && (freed == 0 || Clock::now() < shareEnds))
        m_Items[freed++].reset();
    m_Items.erase(m_Items.begin(), m_Items.begin() + static_cast<std::ptrdiff_t>(freed));
    m_Ready = m_Items.size();
}
