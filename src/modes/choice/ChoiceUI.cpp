/*
 * Shows cards, accepts one pick and lets a routine wait for it. m_OpenCount links the steps: Deal
 * sets it, Pick and Hide clear it, and Ask waits for zero.
 */
#include "modes/choice/ChoiceUI.h"

#include "foundation/audio/GameAudio.h"

namespace {

// Below zero, since 0 is the first card.
constexpr int kNoPick = -1;

} // namespace

ui::Props BoonCard::ToRow() const {
    return {{"name", Name}, {"kind", Kind}, {"sprite", Sprite}, {"ramp", Ramp}, {"text", Text}, {"drawback", Drawback}};
}

void ChoiceUI::OnCreate() {
    m_View.On("chosen", this, &ChoiceUI::Pick);
}

void ChoiceUI::Deal(std::string_view title, std::vector<ui::Props> cards) {
    m_OpenCount = static_cast<int>(cards.size());
    m_Cards.SetRows(cards);
    m_View.Set({{"title", title}, {"picked", kNoPick}});
    m_View.Show();
    m_Start.Play();
    GameAudio::PlaySound("draft-start");
}

Routine ChoiceUI::Ask(std::string title, std::vector<ui::Props> cards, float pickSeconds) {
    Deal(title, std::move(cards));
    // Hide ends this wait too, and then GetPick still holds an earlier pick.
    co_await Until([this] { return m_OpenCount == 0; });
    co_await Seconds(pickSeconds);
}

Routine ChoiceUI::Close() {
    co_await m_End.PlayToEnd();
    Hide();
}

void ChoiceUI::Hide() {
    m_OpenCount = 0;
    m_View.Hide();
}

void ChoiceUI::Pick(int index) {
    if (index < 0 || index >= m_OpenCount)
        return;
    // Cleared before OnPicked, so a second tap is ignored and a listener may deal again without
    // losing the new count.
    m_OpenCount = 0;
    m_Pick = index;
    m_View.Set("picked", index);
    GameAudio::PlaySound("confirm");
    OnPicked.Raise(index);
}
