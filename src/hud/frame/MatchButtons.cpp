#include "hud/frame/MatchButtons.h"

void MatchButtons::OnEnable() {
    // Every entry is added as the scene's components are created. Their rows are made as it comes in, in a frame that
    // draws nothing, rather than as it starts, in the frame that draws its first picture.
    if (!std::exchange(m_HasRows, true))
        MakeRows();
}

void MatchButtons::MakeRows() {
    std::vector<ui::Props> rows;
    for (const MatchButton& button : m_ActiveButtons)
        rows.push_back({{"name", button.Name}, {"label", button.Label}, {"sprite", button.Sprite}});
    m_Buttons.SetRows(rows);
    // Only the fold-out button folds the group: a chosen entry leaves it open.
    m_Buttons.On("chosen", this, [this](int index) { m_ActiveButtons.at(index).OnClicked(); });
    m_MoreButton.OnClicked.Subscribe(this, [this] { SetUnfolded(!m_IsUnfolded); });
    m_View.Set("folds", m_ActiveButtons.size() > 1);
}

void MatchButtons::OnStart() {
    m_View.Show();
}

void MatchButtons::SetUnfolded(bool unfolded) {
    m_IsUnfolded = unfolded;
    m_View.Set("unfolded", unfolded);
}
