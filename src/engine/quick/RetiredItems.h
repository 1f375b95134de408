#pragma once

#include <QQuickItem>
#include <memory>
#include <vector>

/// Views' items that are out of sight at once and freed over the next frames, a few at a time.
class RetiredItems {
public:
    ~RetiredItems();

    void Retire(std::unique_ptr<QQuickItem> root);
    /// Frees the oldest of those retired before this frame until its share of the work is spent, at least one.
    void FreeSome();
    void FreeAll();

private:
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
    /// How many of the oldest were retired before this frame.
    size_t m_Ready = 0;
};
