#pragma once

#include "engine/scene/Component.h"

#include <deque>

struct HpUpdateData;
enum class AssetStatIcon;

/// One floating text.
struct ActionTextItem {
    /// With mark-up.
    std::string Text;
    /// "#rrggbb"
    std::string Color;
    float FontSize = 0;
    /// From the fighter's feet, in world units.
    Vec2 Offset;
    /// A sprite in front of the text, or empty.
    std::string Icon{};
};

/// The texts that float up from a fighter, one at a time so that a burst of changes stays readable. Every fighter has
/// one: `entity.Get<WorldActionUI>()`.
class WorldActionUI : public Component {
public:
    static constexpr float DefaultFontSize = 0.6f;

    /// Nothing for a change that shows no text.
    static std::optional<ActionTextItem> Describe(const HpUpdateData& change);

    /// Queues a signed number behind an icon.
    void QueueActionText(std::string color, int amount, float fontSize, AssetStatIcon icon);
    /// At once, whatever is queued.
    void ShowText(const ActionTextItem& item) const;
    /// At a fall: the texts being shown finish where they are, without the fighter.
    void SetTextsToRoot();
    /// The text that is showing does not count.
    bool IsQueueFree() const { return m_TextQueue.empty(); }

private:
    void OnCreate() override;
    void Setup();
    void Enqueue(ActionTextItem item);
    /// On the ticks, a tenth of a second apart, while texts wait.
    void TickSoon();
    double SecondsToNextTick() const;
    /// On a tick: the oldest text comes out once the last one has had its time alone.
    void SlowUpdate();

    std::deque<ActionTextItem> m_TextQueue;
    /// When the ticks began, at the setup; they come every tenth of a second after it.
    std::optional<double> m_FirstTick;
    RoutineHandle m_Ticks;
    RoutineHandle m_Gap;
};
