#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"

class Hex;

/// The finger that shows where to tap. It follows its target, and waits unseen while that is hidden or covered.
class PointerFinger : public Component {
public:
    /// A spotlight dims the rest of the screen and keeps taps from it, for as long as the finger is seen.
    enum class Style { Plain, Spotlight };
    /// Where the hand lies from the widget it points at.
    enum class Side { Right, Left, Below, Above };

    /// Points at the first of these widgets that the player can reach. Upright, the hand lies on the right of what it
    /// points at; mirrored, on the left.
    void Show(std::vector<std::string> widgets, Style style = Style::Plain, bool mirrored = false);
    void Show(const Hex& hex);
    void Hide();

    /// In canvas pixels; nothing while the finger is unseen.
    std::optional<Rect> GetTarget() const;
    /// Whether the hand lets the buttons it lies over show through, for want of a free place.
    bool IsSeeThrough() const { return !m_Hex && m_Placement.IsOverControl; }

private:
    void OnUpdate() override;
    struct Placement {
        Side From = Side::Right;
        /// Upright beside the widget, whether the palm is to the left of the finger rather than to the right.
        bool IsPalmLeft = false;
        /// Where no place is free, as in a grid of buttons, the hand lets what it lies over show through.
        bool IsOverControl = false;
    };
    /// Where the hand stays on screen and hides the least of other buttons and of words, a button counting more.
    Placement ChoosePlacement(const Rect& target) const;

    std::vector<std::string> m_Widgets;
    bool m_IsMirrored = false;
    const Hex* m_Hex = nullptr;
    /// Whether the finger was seen in the last frame.
    bool m_IsPointing = false;
    Placement m_Placement;
    float m_PlacementAge = 0;
    ui::View m_View{"tutorial/pointer/PointerFinger.qml", ui::Layer::Guide};
};
