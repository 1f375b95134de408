#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// A card with a picture and a few lines of mark-up: a bonus of the tower, or an event of a god fight.
struct BoonCard {
    std::string Name;
    /// A word or two above the picture.
    std::string Kind;
    std::string Sprite;
    std::string Ramp;
    std::string Text;
    std::string Drawback{};

    ui::Props ToRow() const;
};

/// Deals a few cards over the match, of which the player takes one. Their widgets are "choice0", "choice1", ...
class ChoiceUI : public Component {
public:
    /// How long a match pauses before it asks.
    static constexpr float kLeadInSeconds = 1.3f;
    /// How long the taken card stands out before the cards go.
    static constexpr float kPickSeconds = 0.7f;

    /// Raised at the tap, with the card's index.
    Event<int> OnPicked;

    /// The file is a `ChoicePanel`, whose cards read the rows.
    explicit ChoiceUI(std::string file = "modes/choice/BoonChoice.qml") : m_View(std::move(file), ui::Layer::Screen) {}

    /// Replaces any cards that are on the table.
    void Deal(std::string_view title, std::vector<ui::Props> cards);
    /// Deals, and waits until a card has been taken and has had its moment.
    Routine Ask(std::string title, std::vector<ui::Props> cards, float pickSeconds = kPickSeconds);
    Routine Close();
    void Hide();

    /// The number of cards to pick from; 0 once one is taken.
    int GetOpenCount() const { return m_OpenCount; }
    /// Ignored unless there is such a card to pick.
    void Pick(int index);
    int GetPick() const { return m_Pick; }

protected:
    void OnCreate() override;

    ui::View m_View;

private:
    ui::List m_Cards{m_View, "choices"};
    ui::Clip m_Start{m_View, "draft_start"};
    ui::Clip m_End{m_View, "draft_end"};
    int m_OpenCount = 0;
    int m_Pick = 0;
};
