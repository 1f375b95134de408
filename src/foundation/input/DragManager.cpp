/*
 * Keeps the slots' items in a vector and applies the drops that the view reports to it. Listeners
 * hear of a drop only after the items have changed places.
 */
#include "foundation/input/DragManager.h"

#include "engine/core/Log.h"

DragManager::DragManager(ui::View& view, std::string name, int slotCount)
    : Widget(view, std::move(name)), m_Slots(slotCount) {
    On("dropped", this, [this](const ui::Value::Array& slots) { OnDropped(slots.at(0).Int(), slots.at(1).Int()); });
}

void DragManager::RemoveFromSlot(int item) {
    if (const auto slot = GetDragSlot(item))
        m_Slots[*slot].reset();
}

void DragManager::ResetSlots() {
    std::ranges::fill(m_Slots, std::nullopt);
}

void DragManager::OnDropped(int from, int to) {
    const auto exists = [this](int slot) { return slot >= 0 && slot < std::ssize(m_Slots); };
    Log::Info("[DragSlot] OnDrop: {}", to);
    if (from == to) {
        Log::Info("[DragManager] SAME SLOT");
        return;
    }
    // From the view: a slot it names may not be ours, or may hold nothing.
    if (!exists(from) || !exists(to) || !m_Slots[from])
        return;
    if (m_Slots[to])
        Log::Info("[DragManager] SWAP");
    // A move is a swap with an empty slot: dropping from 0 to 1 turns [5, empty] into [empty, 5].
    std::swap(m_Slots[from], m_Slots[to]);
    OnItemSlotChanged.Raise();
}

std::optional<int> DragManager::FindSlot(std::optional<int> item) const {
    // An empty `item` equals an empty slot, so one search serves both lookups. The lowest index
    // wins, and a full list gives no free slot.
    const auto found = std::ranges::find(m_Slots, item);
    return found == m_Slots.end() ? std::nullopt : std::optional(static_cast<int>(found - m_Slots.begin()));
}
