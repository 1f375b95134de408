#pragma once

#include "engine/ui/Widgets.h"

/// Slots whose items (any ids) the player reorders by dragging. Its widget has the signal `dropped(int from, int to)`,
/// which each `DragSlot` in it forwards.
class DragManager : public ui::Widget {
public:
    /// Raised after a drop has moved items.
    Event<> OnItemSlotChanged;

    DragManager(ui::View& view, std::string name, int slotCount);

    const std::vector<std::optional<int>>& Slots() const { return m_Slots; }
    std::optional<int> GetNextFreeSlot() const { return FindSlot(std::nullopt); }
    std::optional<int> GetDragSlot(int item) const { return FindSlot(item); }

    void Populate(int slot, int item) { m_Slots.at(slot) = item; }
    void RemoveFromSlot(int item);
    void ResetSlots();

    /// Moves or swaps. A drop from an empty slot, or onto the same one, changes nothing.
    void OnDropped(int from, int to);

private:
    std::optional<int> FindSlot(std::optional<int> item) const;

    std::vector<std::optional<int>> m_Slots;
};
